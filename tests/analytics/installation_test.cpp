/*
 * Installs the platform and the analytics as the app does and follows what the game logs to where
 * it ends up: the upload to the game server, the attribution file and the Firebase file, the last
 * two in the sandbox folder. The last test uses a Firebase that reports itself disabled and looks
 * at what subscribers of the app stream get.
 */
#include "ads/contracts/ad_records.h"
#include "analytics/firebase_app_stream.h"
#include "analytics/library/library_fixture.h"
#include "analytics/svc_adjust.h"
#include "analytics/svc_firebase_analytics.h"
#include "analytics/tavlin_events.h"
#include "app/install_analytics.h"
#include "app/install_platform.h"
#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "support/stream_recorder.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Installation = AnalyticsLibrary;

TEST_F(Installation, SendsToTheGameServerAndKeepsAttributionOnTheMachine) {
  // Set before the installation, so that the collector address is built from it: the batch goes to
  // `v1/event` below this URL.
  ConfigManager::Override("GAME_SERVER_URL", "https://game.example/");
  InstallPlatform({});
  InstallAnalytics();
  StreamRecorder firebase(Wiring::Get<IFirebaseAppStream>());
  SvcAdjust::Instance().Login("7");
  // The id goes from the attribution service to Firebase analytics, and comes out in the batch
  // below as the first changed user property.
  SvcAdjust::Instance().GetAdid(
      [](const QString& adid) { SvcFirebaseAnalytics::Instance().SetAdjustId(adid); });
  TavlinEvents::SimpleLogin();
  TavlinEvents::ShowGameBoard();
  Run(4);

  EXPECT_EQ(firebase.values.size(), 1);
  ASSERT_EQ(accepted.size(), 1);
  EXPECT_TRUE(accepted[0].url.startsWith("https://game.example/v1/event?b=1&"));
  const DecodedBatch batch(accepted[0].body);
  // The login is not among the names, since the batch holds it in a list of its own.
  EXPECT_THAT(batch.EventNames(), ElementsAre("navigation"));
  EXPECT_EQ(batch->logins()->size(), 1);
  EXPECT_EQ(batch->user_properties()->size(), 5);
  EXPECT_TRUE(batch->user_property_changed()->Get(0)->user_property()->adid_user_property());
  EXPECT_TRUE(batch->device_status()->device_available_bytes_known());
  EXPECT_THAT(ReadFile(sandbox.folder() + "/attribution.jsonl").toStdString(),
              AllOf(HasSubstr(R"("token":"guest0")"), HasSubstr(R"("uid":"7")")));
}

TEST_F(Installation, AnInviteLinkEscapesItsFriendCode) {
  ConfigManager::Override("ADJUST_INVITE_URL", "https://link.example/i");
  // A bare `&` would end the label and a bare `#` would start the fragment, so both are
  // percent-encoded, and the space with them.
  EXPECT_EQ(SvcAdjust::InviteLink("A&B #1"), "https://link.example/i?label=A%26B%20%231");
}

TEST_F(Installation, APaidImpressionGoesToTheCollectorAndToFirebase) {
  InstallPlatform({});
  InstallAnalytics();
  SvcFirebaseAnalytics::Instance().TrackAdRevenue(
      {"unit", AdType::Rewarded, "net", "slot", "gift", "art", 0.5, "exact"});
  // Long enough for the batch to be stored, so it can be read from its file without an upload.
  Run(0.6);

  const DecodedBatch batch = StoredBatch(1);
  EXPECT_EQ(batch->advertisement_revenues()->Get(0)->placement()->str(), "gift");
  // The text runs to the closing brace, so it also shows that the placement, the network's slot
  // and the creative are not among the Firebase parameters.
  EXPECT_THAT(ReadFile(sandbox.folder() + "/firebase_analytics.jsonl").toStdString(),
              HasSubstr(R"("name":"ad_impression","parameters":{"ad_format":"rewarded",)"
                        R"("ad_platform":"AppLovin","ad_source":"net","ad_unit_name":"unit",)"
                        R"("currency":"USD","precision":"exact","value":0.5})"));
}

TEST_F(Installation, AFailedFirebaseCheckReachesEvenALateSubscriber) {
  struct DisabledFirebase final : IFirebase {
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> on_checked) override {
      // Answers inside the call, before `CheckAndFixDependencies` has returned.
      on_checked(DependencyStatus::UnavailableDisabled);
    }
    FirebaseApp DefaultApp() const override { return {}; }
    void LogEvent(const QString&, const Parameters&) override {}
  };
  // Has to come before the stream is built, so that the stream finds this Firebase.
  Wiring::ProvideDefault<IFirebase, DisabledFirebase>();
  const FirebaseAppStream stream;
  sandbox.Step();

  // This recorder subscribes after the check has failed, and still gets the error.
  EXPECT_EQ(StreamRecorder(stream).end, "error");
  // An observer without an error handler has nowhere to take the failure, so it is thrown out of
  // `Subscribe`.
  EXPECT_THAT([&] { stream.Subscribe(Observer<FirebaseApp>()); },
              testing::ThrowsMessage<FirebaseInitializationError>(
                  "Could not resolve all Firebase dependencies: UnavailableDisabled"));
}

}  // namespace
}  // namespace tavlin::test
