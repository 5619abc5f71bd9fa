/*
 * Fills one list row from a listed game, a suggestion, an opponent or a favourite, and passes the
 * row's clicks on. Each SetWithDto overload gives the avatar its data where there is a player to
 * show, picks a middle layout (name, or name and score) and a right-hand part (icon or nudge
 * button), then writes the texts. Names and costs are handed to labels as functions, so they can
 * be produced again in another language. A game row also keeps its game, which resigning and the
 * refresh on enabling need later.
 */
#include "home/games_list/rows/ctrler_player_entry_list.h"

#include "analytics/tavlin_events.h"
#include "foundation/colors/gui_colors.h"
#include "foundation/localization/locale_utils.h"
#include "home/bets/svc_game_bet.h"
#include "home/nudges/svc_insist_button.h"
#include "protocol/dto/friends.h"
#include "protocol/dto/game_list.h"
#include "protocol/dto/players.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/labels/label_key_constants.h"
#include "shell/labels/localized_text.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {
namespace {

bool IsRemoteAi(const dto::ListGameItemDto& game) {
  return game.type == dto::GameTypeDto::REMOTE_AI;
}

QString RemoteAiName() {
  return LocaleUtils::Get(LabelKeyConstants::REMOTE_AI_GAME_LIST_ENTRY_LABEL);
}

// There must be somebody to nudge: a game without an opponent's name and a game against the remote
// AI are both refused, as is a game whose nudge is blocked at the moment.
bool CanNudge(const dto::ListGameItemDto& game) {
  return !SvcInsistButton::Instance().IsInsistBlocked(game.id) && !game.opponentName.isEmpty() &&
         !IsRemoteAi(game);
}

}  // namespace

TAVLIN_QML_TYPE(CtrlerPlayerEntryList)

void CtrlerPlayerEntryList::Awake() {
  if (swipe_) {
    // The back button follows the swipe's two ends: it appears once the left end is reached and
    // goes once the right end is.
    swipe_->OnLeftIsReached.Add(this, [this] {
      TavlinEvents::GamesSwipe();
      SetActive(swipeBackButton_, true);
    });
    swipe_->OnRightIsReached.Add(this, [this] { SetActive(swipeBackButton_, false); });
  }
  HideReward();
  EnableSwipeButton(false);
  SetActive(specialBetMark_, false);
}

void CtrlerPlayerEntryList::OnEnable() {
  // The language may have changed in the settings meanwhile.
  if (IsRemoteAi(game_.OrEmpty())) SetName(RemoteAiName());
}

void CtrlerPlayerEntryList::SetWithDto(const dto::Ref<dto::ListGameItemDto>& game,
                                       bool isPlayerTurn) {
  game_ = game;
  if (timer_) timer_->SetGameItem(game, isPlayerTurn);
  SetActive(mainButton_, true);
  // A nudge is offered only while the opponent is to move. In the player's own turn the icon takes
  // its place.
  SetTplRight(!isPlayerTurn && CanNudge(*game) ? ETplRight::Insist : ETplRight::Icon);
  if (game->opponentName.isEmpty()) {
    // With no opponent yet, the label's own UiLocalize supplies the text. SetName must not be used
    // on this path, because it removes that component.
    if (auto* waiting = tavlin::GetComponent<UiLocalize>(oneFieldName_)) waiting->Localize();
    SetTplMiddle(ETplMiddle::NameOnly);
  } else {
    ShowOpponentOf(*game, isPlayerTurn);
  }
  EnableSwipeButton(true);
  if (specialBetMark_ && SvcGameBet::IsSpecialBet(game->betType)) {
    SetActive(specialBetMark_, true);
    SetColor(specialBetMark_, GUIColors::GetColorForBetNameCommonText(game->betType));
  }
}

void CtrlerPlayerEntryList::ShowOpponentOf(const dto::ListGameItemDto& game, bool isPlayerTurn) {
  avatar_->SetWithDto(game);
  // An invitation that is not accepted yet has no score to show, so the sentence takes the single
  // wide label. OrEmpty lets a game without a state fall through to the normal layout.
  if (!IsRemoteAi(game) && game.state.OrEmpty().value.Is<dto::WaitingForAcceptanceState>()) {
    SetTplMiddle(ETplMiddle::NameOnly);
    // The name is copied into the function because the label may run it again long after this
    // call, when the game reference is no longer valid.
    SetName([isPlayerTurn, name = game.opponentName] {
      return LocaleUtils::Get(isPlayerTurn
                                  ? "Txt.Home.Party.ListEntry.WaitingForAcceptance.IsPlayerTurn"
                                  : "Txt.Home.Party.ListEntry.WaitingForAcceptance",
                              LocaleUtils::GetPlayerName(name));
    });
    return;
  }
  SetTplMiddle(ETplMiddle::NameAndScore);
  if (IsRemoteAi(game)) {
    // Passes the function and not its result. A finished string would pick the other overload,
    // which treats it as a player's name and would keep the old language.
    SetName(std::function<QString()>(RemoteAiName));
  } else {
    SetName(game.opponentName);
  }
  SetScore(game.yourScore, game.theirScore);
}

void CtrlerPlayerEntryList::SetWithDto(const dto::PlayerSuggestionDto& suggestion,
                                       bool showReward) {
  avatar_->SetWithDto(suggestion);
  ShowPlayer(suggestion.name, ETplMiddle::NameOnly, showReward);
}

void CtrlerPlayerEntryList::SetWithDto(const dto::OpponentDto& opponent, bool showReward) {
  avatar_->SetWithDto(opponent);
  ShowPlayer(opponent.name, ETplMiddle::NameOnly, showReward);
}

void CtrlerPlayerEntryList::SetWithDto(const dto::FriendsStatsListItemDto& favourite,
                                       bool showReward) {
  avatar_->SetWithDto(favourite);
  // Favourites are the one kind of player row with a score, hence the NameAndScore layout below.
  SetScore(favourite.playerScore, favourite.opponentScore);
  ShowPlayer(favourite.opponentName, ETplMiddle::NameAndScore, showReward);
}

void CtrlerPlayerEntryList::ShowPlayer(const QString& name, ETplMiddle middle, bool showReward) {
  // Showing a label lets it localise itself, so the name comes afterwards.
  SetTplMiddle(middle);
  SetName(name);
  SetTplRight(ETplRight::Icon);
  if (showReward) {
    ShowGameCost();
  } else {
    // Hidden explicitly, since the row may have shown a cost for the player it held before.
    HideReward();
  }
}

void CtrlerPlayerEntryList::SetName(const QString& name) {
  // GetPlayerName runs inside the function, so whatever it returns is asked for anew each time the
  // label is localised.
  SetName([name] { return LocaleUtils::GetPlayerName(name); });
}

void CtrlerPlayerEntryList::SetName(const std::function<QString()>& name) {
  // Else its waiting text would replace the name whenever the row is shown again.
  Destroy(tavlin::GetComponent<UiLocalize>(oneFieldName_));
  // Both labels get the name, whichever one is visible, so the text does not depend on the layout
  // chosen.
  for (Label* label : {oneFieldName_, twoFieldName_}) {
    if (label) ShowLocalized(label, name);
  }
}

void CtrlerPlayerEntryList::SetScore(int scoreMine, int scoreOther) {
  if (!twoFieldScore_) return;
  // With 12 for the player and 9 for the opponent, 9 < 12 picks the first format and gives "9 -
  // 12" with the 12 in bold. On a tie the second format applies, and the opponent's number on the
  // left is bold.
  twoFieldScore_->SetText(Format(scoreOther < scoreMine ? "{0} - <b>{1}</b>" : "<b>{0}</b> - {1}",
                                 scoreOther, scoreMine));
}

void CtrlerPlayerEntryList::SetTplMiddle(ETplMiddle middle) {
  // A template without a score label falls back to the single name, even when NameAndScore is
  // asked for.
  const bool twoFields = twoFieldScore_ && middle == ETplMiddle::NameAndScore;
  SetActive(oneFieldName_, !twoFields);
  SetActive(twoFieldName_, twoFields);
  SetActive(twoFieldScore_, twoFields);
}

// The two parts exclude each other, and None hides both.
void CtrlerPlayerEntryList::SetTplRight(ETplRight right) {
  SetActive(insistButton_, right == ETplRight::Insist);
  SetActive(rightIcon_, right == ETplRight::Icon);
}

void CtrlerPlayerEntryList::SetColorBackground(const QColor& color) {
  for (SceneObject* image : {background_, foreground_}) {
    if (image) SetColor(image, color);
  }
}

void CtrlerPlayerEntryList::SetBtnAction(Action action) {
  ReplaceAction(mainButton_, std::move(action));
}

void CtrlerPlayerEntryList::SetBtnInsist(Action action) {
  ReplaceAction(insistButton_, std::move(action));
}

void CtrlerPlayerEntryList::ReplaceAction(Button* button, Action action) {
  if (!button) return;
  // Cleared first, or a row that is filled again would run its former action along with the new
  // one. An empty action leaves the button with no handler.
  button->OnClick.Clear();
  if (action) button->OnClick.Add(this, std::move(action));
}

void CtrlerPlayerEntryList::SetChatCount(int count) {
  // Stored even if the template has no badge, so that ChatCount still answers. A count of 0 hides
  // the badge.
  chatCount_ = count;
  SetActive(chatBadge_, count > 0);
  if (chatBadgeLabel_) chatBadgeLabel_->SetText(ToText(count));
}

void CtrlerPlayerEntryList::EnableSwipeButton(bool enabled) {
  if (swipe_) swipe_->SetEnabled(enabled);
}

void CtrlerPlayerEntryList::ForceSwipeClose() {
  // Jumps to the closed position without the animation, and hides the back button here instead of
  // leaving that to the swipe's event.
  if (swipe_) swipe_->SetInstantlyIn({0, 0});
  SetActive(swipeBackButton_, false);
}

void CtrlerPlayerEntryList::ShowGameCost() {
  // The two zeros mean that nothing is added to the configured gain.
  if (cost_) ShowGameCostAndGain(SvcGameBet::Instance().GetWithFriendBetConf(), 0, 0);
}

void CtrlerPlayerEntryList::ShowGameCostAndGain(const dto::Ref<dto::BetConfDto>& betConf,
                                                int rewardCoins, int rewardJokers) {
  if (!betConf) {
    Log::Error("betConfDto == null");
    return;
  }
  // The reward is added to the configured gain: a bet of 50, a gain of 90 and 10 reward coins read
  // as a cost of 50 and a prize of 100 coins. Jokers are passed on as they are.
  AddTextRewardMessage(betConf->bet, rewardCoins + betConf->gain, rewardJokers);
  SetActive(cost_, true);
}

void CtrlerPlayerEntryList::AddTextRewardMessage(int bet, int coinsGain, int jokerGain) {
  using namespace LabelKeyConstants;
  if (!cost_) return;
  // The amounts are captured by value, so the whole message, including both formatted amounts, can
  // be built again later.
  ShowLocalized(cost_, [=] {
    return LocaleUtils::Get(SUGGESTION_COST_MESSAGE, GetCoinsJokersText(bet, 0),
                            GetCoinsJokersText(coinsGain, jokerGain));
  });
}

void CtrlerPlayerEntryList::HandleResignOrDeclineClick() {
  TavlinEvents::GamesDelete();
  // The row does not remove itself. It raises its event when the service reports success, and the
  // listener decides what happens to the row. The callback is weak because the row may be gone by
  // then.
  SvcPlayerGames::Instance().ResignOrDeclineGame(
      game_, Weak(this, [this] { OnResignGameSuccessEvent(this); }));
  // Slides back at once, without waiting for the server's answer.
  if (swipe_) swipe_->SetManuallyGoRight();
}

}  // namespace tavlin

#include "moc_ctrler_player_entry_list.cpp"
