// What a player meets when the network fails, and the popups that take weeks of play to come up.

#include "accounts/popups/popup_edit_name_controller.h"
#include "ads/consent/popup_gdpr_controller.h"
#include "ads/consent/popup_pre_att_controller.h"
#include "engine/scene/templates.h"
#include "foundation/colors/player_color.h"
#include "foundation/model/app_context.h"
#include "foundation/model/game_context.h"
#include "game_board/tutorial/popup_hint_tuto_controller.h"
#include "leagues_shop/shop/svc_special_shop.h"
#include "shell/popups/svc_popup.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "tools/tour/chapters/chapters.h"

namespace tavlin::tour {
namespace {

using namespace test;

void Outages(Visit& app) {
  app.http().Script("/settings/global", HttpFailure());
  app.Answer("popupNetwork", "no-connection", "retry");
  ArriveHome(app);
  app.http().Script("/game/list", HttpReply({}, 503));
  PullGamesList(app);
  app.Answer(SvcPopup::POPUP_MAINTENANCE_KEY, "maintenance", "retry");
}

void RarePopups(Visit& app) {
  ArriveHome(app);
  SvcPopup& popups = SvcPopup::Instance();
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
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup({}, {});
  look("out-of-coins");

  StartGame(app);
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
  // In the game's own colours, as the board shows them.
  const EPlayerColor mine = AppContext::Instance().GameContext()->PlayerColor();
  popups.ShowWrongWordUseJokers(
      {}, {}, [] {}, mine, "TINKO", true);
  look("video-or-skip");
  popups.ShowSupportDictionary();
  look("dictionary");
  Instantiate<PopupHintTutoController>("prefabs/Popups/Tuto/PopupHintTuto", app.Find("Gameboard"))
      ->SetPlayerInfo(mine, true);
  look("hint-bubble");
}

}  // namespace

std::vector<Chapter> RarePopupChapters() {
  return {{"outages", "returning", Outages}, {"rare-popups", "returning", RarePopups}};
}

}  // namespace tavlin::tour
