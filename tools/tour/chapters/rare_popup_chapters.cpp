// What a player meets when the network fails, and the popups that take weeks of play to come up.

#include "accounts/popups/popup_edit_name_controller.h"
#include "ads/consent/popup_gdpr_controller.h"
#include "ads/consent/popup_pre_att_controller.h"
#include "analytics/firebase_app_stream.h"
#include "engine/core/wiring.h"
#include "engine/scene/templates.h"
#include "foundation/colors/player_color.h"
#include "foundation/model/app_context.h"
#include "foundation/model/game_context.h"
#include "foundation/streams/injection_extensions.h"
#include "game_board/game_data/current_game.h"
#include "game_board/tutorial/popup_hint_tuto_controller.h"
#include "leagues_shop/shop/svc_special_shop.h"
#include "protocol/dto/error.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_delegate.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "tools/tour/chapters/chapters.h"

namespace tavlin::tour {
namespace {

using namespace test;

void Outages(Visit& app) {
  // Scripted before ArriveHome, because the settings are asked for during the start. After "retry"
  // the start has to get through, or ArriveHome would not reach Home.
  app.http().Script("/settings/global", HttpFailure());
  app.Answer("popupNetwork", "no-connection", "retry");
  ArriveHome(app);
  // A reply with status 503 leads to the maintenance popup, while the failed request above led to
  // the one about the connection.
  app.http().Script("/game/list", HttpReply({}, 503));
  PullGamesList(app);
  app.Answer(SvcPopup::POPUP_MAINTENANCE_KEY, "maintenance", "retry");
}

constexpr auto kConfig = "/settings/global";

/// A device on which the push messages cannot work.
struct DisabledFirebase final : IFirebase {
  // Answers at once, within the call, so the start learns of the missing service without any
  // waiting.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> on_checked) override {
    on_checked(DependencyStatus::UnavailableDisabled);
  }
  FirebaseApp DefaultApp() const override { return {}; }
  void LogEvent(const QString&, const Parameters&) override {}
};

/// What stops the start behind the splash.
void TroubledStarts(Visit& app) {
  // Three starts are played in one visit, each stopped by a different popup. Relaunch comes before
  // the second and third, so that each trouble meets a start from the beginning.
  app.http().Script(kConfig, HttpReply({}, 503));
  app.WaitForPopup(SvcPopup::POPUP_MAINTENANCE_KEY);
  app.Look("maintenance-at-start");

  app.Relaunch();
  // This start is made to fail, so exceptions are allowed before the disabled service goes in.
  app.AllowExceptions();
  Wiring::Provide<IFirebase>(std::make_shared<DisabledFirebase>());
  InjectionExtensions::Bind<IFirebaseAppStream, FirebaseAppStream>();
  app.WaitForPopup("ServicesRootError");
  app.Look("start-failed");

  app.Relaunch();
  // The same request as in the first start, but status 404 brings up the popup about a new version
  // instead of maintenance. Once that is answered, the start is expected to finish.
  app.http().Script(kConfig, HttpReply({}, 404));
  app.Answer("info_", "new-version");
  app.WaitUntilStarted();
}

// Opens the popups directly instead of playing up to them. The first half needs only Home; those
// from StartGame on are shown over a running game, and some of them read its data.
void RarePopups(Visit& app) {
  ArriveHome(app);
  SvcPopup& popups = SvcPopup::Instance();
  // Closes everything after the picture without pressing a button, so that the next popup is not
  // pictured on top of this one.
  const auto look = [&](const QString& name) {
    app.Look(name);
    popups.CloseAllPopupImmediatly();
  };

  popups.ShowTemplatePopup<PopupGdprController>("Consent", PopupGdprController::kTemplate)
      ->Configure(false, true, true, {}, {});
  look("consent");
  popups.ShowTemplatePopup<PopupPreAttController>("Tracking", PopupPreAttController::kTemplate);
  look("tracking");
  popups.ShowTemplatePopup<PopupEditNameController>("Name", "prefabs/Popups/PopupEditNamePrefab")
      ->Configure(true);
  look("edit-name");
  popups.ShowAlertFacebook({}, {}, {});
  look("former-sign-in");
  popups.ShowFacebookGameRewardInvitation(200, 3);
  look("invitation-reward");
  popups.ShowEloPopup({});
  look("about-the-levels");
  popups.ShowLeagueCupPopup(3);
  // Not taken with look, which would close the popup before its share button could be clicked.
  // That is why the popups are closed by hand further down.
  app.Look("league-cup");
  app.Click("LeagueCup/share");
  app.WaitFor("shareSheet/sharedPicture");
  app.Look("share-league-cup");
  app.Click("shareSheet/close");
  popups.CloseAllPopupImmediatly();
  popups.ShowErrorMessageWithSupportPopup("Error", "UK0000", {});
  look("unknown-error");
  popups.ShowErrorCanvasPopup("Txt.Popop.Message.BlockedPlayer");
  look("blocked-player");
  popups.ShowErrorCanvasPopup("Txt.Popup.Message.RemoteAiMaxGames");
  look("computer-busy");
  // The refusal is built by hand and given to the handler for failed logins, so the popup comes up
  // by way of the app's own handling and not by a call to SvcPopup.
  auto refused = std::make_shared<dto::ErrorResponseDto>();
  refused->code = "FB0000";
  TavlinAppRoot::Root()->AppDelegate()->OnTavlinLoginFailed(LoginErrorType::TAVLIN_SERVER_ERROR,
                                                            refused);
  look("former-sign-in-refused");
  // The first shortfall gets the special offer, the next one within its cooldown the question.
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup({}, {});
  look("out-of-coins-offer");
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup({}, {});
  look("out-of-coins");
  popups.ShowErrorCanvasPopup("Error_NET_MAINTENANCE_1");
  look("maintenance-error");
  popups.ShowErrorCanvasPopup("Error_NET_GA1004");
  look("stale-move");

  StartGame(app);
  // With no skips left in the game's data, the real skip button leads to this popup. CurrentGame
  // has a game to change only because StartGame came first.
  CurrentGame()->info->amountSkipAvailable = 0;
  app.Click("skip");
  look("no-skip-left");
  popups.ShowUnlockHint();
  look("hint-unlocked");
  popups.ShowTutoHint({});
  look("free-hint");
  popups.ShowUnlockAutoplay();
  look("autoplay-unlocked");
  popups.ShowTutoAutoplay({});
  look("free-autoplay");
  popups.ShowHintNoMoreJokers();
  look("out-of-jokers");
  popups.ShowAutoplayNoMoreJokers();
  look("out-of-jokers-for-autoplay");
  // In the game's own colours, as the board shows them.
  const EPlayerColor mine = AppContext::Instance().GameContext()->PlayerColor();
  // The game offers a video for a joker only to a player who has none left.
  SvcPlayerInventory& inventory = SvcPlayerInventory::Instance();
  // Kept so that the count can be put back after the picture. With three jokers, say, the
  // inventory goes from 3 to 0 for this one popup and then back to 3.
  const int jokers = inventory.JokerCount();
  inventory.SetJokerCount(0);
  popups.ShowWrongWordUseJokers(
      {}, {}, [] {}, mine, "TINKO", true);
  look("video-or-skip");
  // Restored only after the picture, so the popup is seen with no jokers and the ones after it
  // with the former count.
  inventory.SetJokerCount(jokers);
  popups.ShowSupportDictionary();
  look("dictionary");
  // This bubble is created straight under the Gameboard and not through SvcPopup, so the board
  // must still be in view.
  Instantiate<PopupHintTutoController>("prefabs/Popups/Tuto/PopupHintTuto", app.Find("Gameboard"))
      ->SetPlayerInfo(mine, true);
  look("hint-bubble");
}

}  // namespace

// The troubled starts have an empty scenario, while the other two chapters begin with a returning
// player.
std::vector<Chapter> RarePopupChapters() {
  return {{"troubled-starts", "", TroubledStarts},
          {"outages", "returning", Outages},
          {"rare-popups", "returning", RarePopups}};
}

}  // namespace tavlin::tour
