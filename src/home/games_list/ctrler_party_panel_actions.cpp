/*
 * Carries out what the player does in the games tab: opening a game, reminding an opponent,
 * starting a new game and refreshing. Playing and reminding share the state in `SvcInsistButton`:
 * a reminder blocks the next one for that game, and opening it on one's own turn allows it again.
 * `OnBetChanged` is driven by the bet service instead and swaps the new-game buttons. None of
 * these methods touches the rows.
 */
#include "analytics/tavlin_events.h"
#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "home/bets/svc_game_bet.h"
#include "home/games_list/ctrler_party_panel.h"
#include "home/launcher/game_launcher_service.h"
#include "home/nudges/svc_insist_button.h"
#include "home/opponents/pre_bet_choice_view.h"
#include "home/suggestions/svc_game_suggestions.h"
#include "home/widgets/ctrler_button_new_game_special_bet.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

// Only an invitation from the other side that is not yet accepted can qualify. Both locales are
// reduced to their supported codes first, so two spellings of one supported language do not count
// as different.
bool IsInvitationInAnotherLanguage(const dto::ListGameItemDto& game) {
  const auto supported = [](const QString& locale) {
    return LocaleUtils::GetSupportedLocaleCode(locale).value_or(QString()).toLower();
  };
  return !game.accepted && !game.owner &&
         supported(game.locale) != supported(AppContext::Instance().UserSettings().GameLocale());
}

void ConfirmLanguage(const dto::ListGameItemDto& game, Action open) {
  const QString reminder = LocaleUtils::Get("Txt.Popup.Message.ReminderOtherLanguage",
                                            LocaleUtils::GetLocaleNameInSentence(game.locale));
  // Declining resigns the game. The id is copied because the popup is answered after this function
  // has returned.
  const auto decline = [id = game.id] {
    SvcPlayerGames::Instance().ResignGame(id, {}, /*withSpinner=*/false);
  };
  SvcPopup::Instance().ShowConfirmationCanvasPopup(
      LocaleUtils::Get("Txt.Popup.Message.ChallengeOtherLanguageConfirm",
                       LocaleUtils::GetPlayerName(game.opponentName), Format("({0})", reminder)),
      decline, std::move(open));
}

}  // namespace

void CtrlerPartyPanel::Refresh() {
  TavlinEvents::GamesRefresh();
  SvcPlayerGames::Refresh();
  SvcGameSuggestions::Instance().RefreshSuggestions();
}

void CtrlerPartyPanel::HandleNewGameClick() {
  Log::Guarded([] { PreBetChoiceView::LoadView(); });
}

void CtrlerPartyPanel::HandlePlayClick(MoveKind kind, const dto::ListGameItemDto& game) {
  TavlinEvents::GamesPlay();
  // Copies the id and type rather than holding `game`, since the popup may run this later.
  const auto open = [id = game.id, type = game.type] {
    GameLauncherService::Instance().LoadGameAndStart(id, type);
  };
  if (kind == MoveKind::YourMove) {
    SvcInsistButton::Instance().AllowInsistForGame(game.id);
    // The popup takes over `open` here, so the game starts only once the player confirms.
    if (IsInvitationInAnotherLanguage(game)) return ConfirmLanguage(game, open);
  }
  open();
}

void CtrlerPartyPanel::HandleRemindClick(qint64 gameId) {
  TavlinEvents::GamesInsist();
  // The block is set before the server answers, so a second tap cannot send another reminder
  // meanwhile. An error is passed to the handler, but the block stays.
  SvcInsistButton::Instance().BlockInsistForGame(gameId, /*isFirstDelay=*/false);
  const auto onError = [](const std::shared_ptr<dto::ErrorResponseDto>& error) {
    Wiring::Get<IErrorResponseHandler>().HandleError(error);
  };
  // `Weak` ties the error callback to this panel, so that it is not run once the panel is gone.
  SvcNetworkServices::AlertGame(
      AppContext::Instance().LocalPlayerId(), gameId, [](const auto&) {}, Weak(this, onError));
}

void CtrlerPartyPanel::OnBetChanged() {
  const auto special = SvcGameBet::Instance().GetSpecialBetConf();
  for (SceneObject* button : std::as_const(newGameButtons_)) SetActive(button, !special);
  // `SetBet` is called without a special bet too, so the buttons also learn that one has ended.
  for (SceneObject* button : std::as_const(specialBetButtons_)) {
    tavlin::GetComponent<CtrlerButtonNewGameSpecialBet>(button)->SetBet(special);
  }
}

}  // namespace tavlin
