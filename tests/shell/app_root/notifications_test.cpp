/*
 * Follows a push notification from its JSON text to its effect: parsing into a class by type,
 * dispatch to the screen and the services, delivery by polling, and the notification that launched
 * the app. Effects are read from the calls of the `TestScreen` and from the `features` list of
 * `RootScene`, which records opened games, bonuses and blocked rooms. A notification has an effect
 * just when its "u" is the local player, 1007.
 */
#include <gmock/gmock.h>

#include "server_client/player_data/svc_player_games.h"
#include "shell/app_root/root_scene.h"
#include "shell/popups/svc_popup.h"
#include "shell/push/push_notifications.h"
#include "shell/push/svc_notification.h"

namespace tavlin::test {
namespace {

using testing::IsEmpty;

// Gives an empty result for text that holds no notification, so callers that dereference it must
// pass a payload with a type.
auto Parse(const QString& json, bool wakeup = false) {
  return TavlinPushNotification::Create(SvcNotification::ParsePayload(json), wakeup);
}

TEST(PushPayload, BecomesTheClassOfItsTypeWithDefaultsForWhatCannotBeRead) {
  Sandbox sandbox;
  // Numbers may come as text. A value that does not fit its field falls back to the default
  // instead of rejecting the message: 5000000000 is kept for the 64-bit "g" but gives 0 for "gv".
  // A type that is unknown or null still makes a notification, of the base class.
  const std::pair<QString, QString> kCases[] = {
      {R"({"t":"0","v":"2","u":"9","g":"5000000000","gv":"3"})",
       "[PlayPushNotification] t=TypePlay v=2 g=5000000000 gv=3"},
      {R"({"t":1,"g":4,"gv":"5000000000","gb":50})",
       "[InvitePushNotification] t=TypeInvite v=0 g=4 gv=0 gb=50"},
      {R"({"t":7,"ts":"17","ap":"1"})",
       "[AutoSkipPushNotification] t=TypeAutoskip v=0 g=-1 gv=0 ts=17 ap=True"},
      {R"({"t":7,"ts":1e300,"ap":"yes"})",
       "[AutoSkipPushNotification] t=TypeAutoskip v=0 g=-1 gv=0 ts=0 ap=False"},
      {R"({"t":9,"c":[1]})", "[GiftPushNotification] t=TypeGift v=0 g=-1 gv=0 c=0"},
      {R"({"t":11,"r":12,"us":3,"m":"8"})",
       "[ChatPushNotification] t=TypeChat v=0 g=-1 gv=0 r=12, m=8"},
      {R"({"t":14})", "[PleaseComeBackPushNotification] t=TypePleaseComeBack v=0 g=-1 gv=0"},
      {R"({"t":"15"})", "[TavlinPushNotification] t=TypeUnknown v=0 g=-1 gv=0"},
      {R"({"t":null})", "[TavlinPushNotification] t=TypeUnknown v=0 g=-1 gv=0"}};
  for (const auto& [json, text] : kCases) EXPECT_EQ(Parse(json)->ToString(), text);
  EXPECT_TRUE(sandbox.Logged("Cannot parse bool value for key='ap', value='yes'"));
  EXPECT_TRUE(sandbox.Logged("Cannot parse long value for key='g', value=''"));

  // Empty parts of the list are skipped, while one unreadable part, as in "3,x", discards the
  // whole list.
  EXPECT_EQ(Parse(R"({"t":12,"b":"3,,4,"})")->As<ChatBlockedPushNotification>()->BlockerIds,
            QList<qint64>({3, 4}));
  EXPECT_THAT(Parse(R"({"t":12,"b":"3,x"})")->As<ChatBlockedPushNotification>()->BlockerIds,
              IsEmpty());
  for (const char* none : {"", "null", "{}", R"({"g":1})", "[1]", "{"})
    EXPECT_FALSE(Parse(none)) << none;
  // All six payloads above give nothing, but just two of them are logged as not being an object.
  EXPECT_EQ(sandbox.LogLines().filter("not a JSON object").size(), 2);
}

TEST(DeepLink, ClearsTheHistoryAndAcceptsOnlyAnInviteForSomebodyLoggedIn) {
  RootScene scene;
  EXPECT_FALSE(scene.root().OnDeepLink("invite", {"ABC"}));
  EXPECT_TRUE(scene.Logged("[TavlinAppRoot] Deeplink ignored: user not logged"));

  scene.LogIn();
  scene.Go("A");
  ASSERT_EQ(scene.root().GetPreviousLevelName(), "Home");
  // The link is refused, yet the history is cleared all the same.
  EXPECT_FALSE(scene.root().OnDeepLink("shop", {}));
  EXPECT_TRUE(scene.root().GetPreviousLevelName().isNull());
  EXPECT_TRUE(scene.root().OnDeepLink("invite", {"ABC"}));
}

TEST(PushDispatch, ReachesTheScreenFirstAndThenTheRightService) {
  const struct {
    int type;
    bool wakeup, consumed;
    // In these cases a consuming screen stops whatever would follow. Otherwise a wakeup opens the
    // game for types 0, 2 and 7, and type 2 removes it from the list either way. Type 12 bypasses
    // the screen.
    QString effects;
  } kCases[] = {{0, false, false, "notification, reload"},
                {0, true, false, "notification, open 5"},
                {0, true, true, "notification"},
                {2, false, false, "notification, removed"},
                {2, true, false, "notification, open 5, removed"},
                {2, false, true, "notification"},
                {7, false, false, "notification"},
                {7, true, false, "notification, open 5"},
                {8, true, false, "notification, bonus"},
                {9, false, false, "notification"},
                {12, true, false, "block room"},
                {13, true, false, "notification, reload"}};
  for (const auto& [type, wakeup, consumed, effects] : kCases) {
    RootScene scene;
    scene.LogIn();
    // The login has fetched the game list itself; clearing keeps that request from being taken for
    // a reload.
    scene.http().ClearRequests();
    RootScene::screen()->consumes = consumed;
    // The first message is for another player and must have no effect, so "notification" is
    // expected once at most.
    for (const qint64 user : {RootScene::kUserId + 1, RootScene::kUserId}) {
      const QString json = Format(R"({{"t":{0},"u":{1},"g":5,"r":"room"}})", type, user);
      RootScene::root().OnRemoteNotificationReceived(*Parse(json, wakeup));
    }
    // The order is put together here, not observed: calls of the screen, then features, then
    // changes to the list.
    QStringList seen = RootScene::screen()->calls + scene.features;
    if (scene.http().Count("/game/list") > 0) seen << "reload";
    if (!SvcPlayerGames::Instance().ContainsGame(5)) seen << "removed";
    EXPECT_EQ(seen.join(", "), effects) << "type " << type;
  }
}

TEST(PushDelivery, EachMessageComesOnceThroughFailuresAndNonsense) {
  RootScene scene;
  scene.LogIn();
  // The batch mixes an entry that is no object, data that cannot be read, an unknown type and one
  // valid bonus, type 8. It is served twice, after a failed request and a reply that is not JSON.
  const HttpResponse batch = HttpReply(R"({"messages":[7, {"id":1,"data":"?"},
      {"id":2,"data":{"t":"99","u":"1007"}}, {"id":3,"data":{"t":"8","u":"1007"}}]})");
  for (const HttpResponse& reply : {HttpFailure(), HttpReply("<html>"), batch, batch}) {
    scene.http().Script("/push/poll", reply);
  }
  scene.Advance(12, 0.1);
  EXPECT_EQ(RootScene::screen()->calls.size(), 1);
  EXPECT_EQ(scene.features, QStringList{"bonus"});
  // The poll passes on the highest id received, 3, which lets the server leave out what has been
  // delivered.
  EXPECT_EQ(scene.http().Last("/push/poll").Param("after"), "3");
  EXPECT_EQ(scene.LogLines().filter("[Push]").size(), 1);

  for (QObject* part : PartsOf(FindByName("LaunchNotificationHelper"))) {
    if (!qobject_cast<Component*>(part)) continue;
    QMetaObject::invokeMethod(part, "OnWakeUpNotification",
                              Q_ARG(QString, R"({"t":0,"u":1007,"g":5})"));
  }
  EXPECT_EQ(scene.features, QStringList({"bonus", "open 5"}));
}

TEST(LaunchNotification, LeadsHomeUnlessItNamesAListedGameOfThePlayer) {
  // In order: another player, no game named, a game that is not listed, since the scene lists just
  // game 5, and JSON that is no object.
  for (const char* json :
       {R"({"t":0,"u":1,"g":5})", R"({"t":0,"u":1007})", R"({"t":0,"u":1007,"g":6})", "[5]"}) {
    RootScene scene(json);
    scene.LogIn();
    EXPECT_EQ(RootScene::Shown(), "Home") << json;
    EXPECT_THAT(scene.features, IsEmpty()) << json;
  }

  RootScene scene(R"({"t":0,"u":1007,"g":5})");
  // Without a readable list, game 5 cannot be confirmed, so the start falls back to Home.
  scene.http().Handle("/game/list", HttpReply("garbled"));
  scene.LogIn();
  EXPECT_EQ(RootScene::Shown(), "Home");
}

TEST(LaunchNotification, OpensItsGameOverHome) {
  // The type is unknown, but player and game match, and that is enough to open the game.
  RootScene scene(R"({"t":99,"u":1007,"g":5})");
  scene.LogIn();
  EXPECT_EQ(scene.features, QStringList{"open 5"});
  scene.Go("A");
  // Gives a late fallback to Home time to show up; the player must stay on A.
  scene.Advance(3);
  EXPECT_EQ(RootScene::Shown(), "A");
  EXPECT_EQ(RootScene::root().GetPreviousLevelName(), "Home");
}

TEST(LaunchNotification, AGameThatIsNotOpenedAfterAllLeadsHome) {
  RootScene scene(R"({"t":1,"u":1007,"g":5})");
  scene.LogIn();
  SvcPopup::Instance().ShowConfirmationCanvasPopup("Take the bet?", Action(), Action());
  // While the question is open, the app neither shows a screen nor gives up on the game;
  // cancelling it leads Home.
  scene.Advance(3);
  EXPECT_EQ(RootScene::Shown(), "");
  scene.Click("cancel");
  scene.WaitUntilGone("splash", 3);
  EXPECT_EQ(RootScene::Shown(), "Home");
}

}  // namespace
}  // namespace tavlin::test
