// A refused word costs a joker or the turn.

#include "ads/rewarded_video.h"
#include "ads/svc_incentive.h"
#include "ads/svc_rewarded_ads.h"
#include "analytics/tavlin_events.h"
#include "foundation/app_globals.h"
#include "foundation/colors/color_util.h"
#include "foundation/localization/localization.h"
#include "foundation/model/game_context.h"
#include "foundation/preferences/user_preference_utils.h"
#include "game_board/game_data/refused_word.h"
#include "game_board/screen/gameboard_controller.h"
#include "leagues_shop/shop/svc_special_shop.h"
#include "protocol/dto/error.h"
#include "protocol/dto/rewards.h"
#include "server_client/network/error_codes.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

void HideVideoSpinner() {
  SvcSpinner::Instance().hideSpinner(GameboardController::RewardVideoSpinner, /*unlock=*/true,
                                     /*immediate=*/true);
}

void OpenShop() {
  TavlinEvents::Shop("Gameboard");
  TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_SHOP);
}

}  // namespace

void GameboardController::OfferJokerChoice(const GameData& game) {
  const auto waiting = PlayState(game).As<dto::WaitingForJokerOrSkipStateDto>();
  if (!waiting || !(IsYourTurn(game) || IsLocal(game))) return;

  const int jokers = waiting->availJokerCount;
  // Passing the device on, the word is spelt in the colour of the seat that laid it.
  const EPlayerColor color = ColorUtil::GetPlayerColor(PlayerAt(game, HoldersSeat(game)).color);
  const Action use = Weak(this, &GameboardController::OnAcceptToUseJoker);
  const Action pass = Weak(this, &GameboardController::OnRefuseToUseJoker);
  SvcPopup& popups = SvcPopup::Instance();

  // Asked again about the same refusal, as on the way back from the shop, the player gets the
  // popup that they left, whatever jokers they have bought since.
  Refusal& refusal = LastRefusal();
  const qint64 id = game.info.OrEmpty().id;
  const int version = game.newState.OrEmpty().version;
  if (refusal.game != id || refusal.version != version) refusal = {.game = id, .version = version};
  const bool canRetry = HasFreeJoker(game) || jokers >= 1;
  const bool explain =
      (refusal.asked ? refusal.explained : NeedDisplayDictionary(game)) && canRetry;
  // The explanations take turns from one refused word to the next, not when one is asked again.
  if (refusal.asked && refusal.explained && explain) {
    UserPreferenceUtils::SetTextsFirstWrongWordPopup();
  }
  refusal.asked = true;
  refusal.explained = explain;

  if (explain) {
    popups.ShowFirstWrongWordUseJokers(use, pass, OpenShop, color, HasFreeJoker(game),
                                       refusal.word);
  } else if (jokers != 0) {
    popups.ShowWrongWordUseJokers(pass, OpenShop, use, color, refusal.word,
                                  /*hasVideoBonus=*/false);
  } else {
    SvcSpecialShop::Instance().ShowNoMoreJokerPopup(use, pass, color, refusal.word,
                                                    Weak(this, &GameboardController::OnUseVideo),
                                                    game.jokerAdsAmount);
  }
}

void GameboardController::OnRefuseToUseJoker() {
  if (Game().info.OrEmpty().amountSkipAvailable <= 0) {
    ShowJokerOrResign();
  } else {
    Skip();
  }
}

void GameboardController::ShowJokerOrResign() {
  AskToPlayOnOrResign("PopupUseJokerOrResign", "Txt.Popup.UseJokerOrResign",
                      Weak(this, [this] { ShowMessages(Game()); }));
}

void GameboardController::UseJoker(bool popupFeedback) {
  // A joker the server gives away, as in the tutorial, leaves the player's own as they are.
  const bool free = HasFreeJoker(Game());
  SvcNetworkServices::UseJoker(
      GameId(), Version(),
      Weak(this, [this, popupFeedback, free] { OnUseJokerServiceSuccess(popupFeedback, free); }),
      ActError("Txt.Popup.Message.JokerUnknown"));
}

void GameboardController::OnUseJokerServiceSuccess(bool popupFeedback, bool free) {
  SvcPlayerInventory& inventory = SvcPlayerInventory::Instance();
  if (!free) inventory.SetJokerCount(std::max(inventory.JokerCount() - 1, 0));
  Game().newState->playState = dto::PlayingStateDto{};
  TavlinEvents::JokerUsed();
  if (!popupFeedback) return;

  SvcPopup::Instance().ShowConfirmationMessagePopup(
      ADS_VIDEO_FEEDBACK_POPUP_KEY,
      Localization::Localize(LabelKeyConstants::ADS_VIDEO_FEEDBACK_TITLE),
      Localization::Localize(LabelKeyConstants::ADS_VIDEO_FEEDBACK_MESSAGE),
      [] { SvcPopup::Instance().ClosePopupImmediatly(ADS_VIDEO_FEEDBACK_POPUP_KEY); });
}

void GameboardController::OnUseVideo() {
  const auto cancelled = [ask = AskAgainForJoker()](const auto&) {
    HideVideoSpinner();
    ask();
  };
  const auto unavailable = [close = CloseVideoPopupAndAskAgain()] {
    HideVideoSpinner();
    SvcPopup::Instance().ShowConfirmationMessagePopup(
        PopupNoVideoAds, Localization::Localize("Txt.Popup.Title.Confirmation"),
        Localization::Localize(LabelKeyConstants::ADS_VIDEO_UNAVAILBLE), close);
  };
  SvcSpinner::Instance().showSpinner(RewardVideoSpinner, /*locked=*/true);
  SvcRewardedAds::Instance().ShowAd(
      TavlinAppRoot::Root()->GetCurrentLevelName() + "_Free_Joker", Reward{1, "Jokers"},
      Weak(this, &GameboardController::GetReward), cancelled, unavailable);
}

void GameboardController::GetReward() {
  const auto granted = [this](const std::shared_ptr<dto::RewardAdsResponseDto>& reward) {
    if (reward->jokersAmount <= 0) {
      OnVideoRewardFailed();
    } else {
      HideVideoSpinner();
      SvcPlayerInventory::Refresh();
      UseJoker(/*popupFeedback=*/true);
    }
    SvcIncentive::Refresh();
  };
  const auto failed = [this](const std::shared_ptr<dto::ErrorResponseDto>& error) {
    if (!ErrorCodes::MayHaveActed(error->code)) return OnVideoRewardFailed();
    // The jokers may have been handed over; the news will tell. Meanwhile the refused word waits
    // for the player's choice.
    HideVideoSpinner();
    SvcPlayerInventory::Refresh();
    ShowRewardAwaited(AskAgainForJoker());
  };
  SvcNetworkServices::GetRewardedAdsRewards(RewardAdsCategory::WRONG_WORD_JOKERS,
                                            Weak(this, granted), Weak(this, failed));
}

void GameboardController::OnVideoRewardFailed() {
  HideVideoSpinner();
  SvcPopup::Instance().ShowErrorMessagePopup(
      PopupNoVideoAds, Localization::Localize("Txt.Popup.Title.GenericError"),
      Localization::Localize(LabelKeyConstants::ADS_VIDEO_ERROR), CloseVideoPopupAndAskAgain());
}

// Handed over after all, the jokers of a video watched for the refused word are offered for it.
void GameboardController::OnVideoRewardNews(RewardAdsCategory category, int jokers) {
  if (category != RewardAdsCategory::WRONG_WORD_JOKERS || jokers <= 0) return;
  const auto waiting = PlayState(Game()).As<dto::WaitingForJokerOrSkipStateDto>();
  if (!waiting) return;
  Game().newState->playState =
      dto::WaitingForJokerOrSkipStateDto{waiting->availJokerCount + jokers};
  OfferJokerChoice(Game());
}

// A video that brought no joker changed nothing on the board, which therefore is not drawn again.
Action GameboardController::AskAgainForJoker() {
  return Weak(this, [this] { OfferJokerChoice(Game()); });
}

Action GameboardController::CloseVideoPopupAndAskAgain() {
  return [ask = AskAgainForJoker()] {
    SvcPopup::Instance().ClosePopupImmediatly(PopupNoVideoAds);
    ask();
  };
}

}  // namespace tavlin
