/*
 * Keeps at most one suggested opponent on show and replaces it when the player skips it or when a
 * game against that opponent turns up in the list. Changes in the suggestions and in the game list
 * both end in NextSuggestion, which picks a candidate, and SetPlayerSuggestion, which builds its
 * row. The fields row_ and shown_ are set together and cleared together, so a row means that
 * shown_ can be read. A new row appears only after ClearSuggestionList has removed the old one.
 */
#include "home/suggestions/suggestion_section.h"

#include "analytics/tavlin_events.h"
#include "engine/scene/templates.h"
#include "home/bets/svc_game_bet.h"
#include "home/games_list/rows/ctrler_player_entry_list.h"
#include "home/games_list/rows/row_behaviours.h"
#include "home/launcher/game_launcher_service.h"
#include "home/suggestions/svc_game_suggestions.h"
#include "server_client/player_data/svc_player_games.h"

namespace tavlin {

TAVLIN_QML_TYPE(SuggestionSection)

void SuggestionSection::Start() {
  auto& suggestions = SvcGameSuggestions::Instance();
  // Called once by hand for suggestions that were loaded before the handlers below are added.
  OnSuggestedGamesChanges();
  suggestions.OnPlayerDataCleared.Add(this, &SuggestionSection::ClearSuggestionList);
  suggestions.OnPlayerDataChanged.Add(this, &SuggestionSection::OnSuggestedGamesChanges);
  suggestions.OnPlayerDataUpdated.Add(this, &SuggestionSection::OnSuggestedGamesChanges);
  // After a login the bets may arrive later than the suggestions.
  SvcGameBet::Instance().OnPlayerDataUpdated.Add(this, [this] {
    // There may be no row at this moment; one built later gets its data through SetWithDto.
    if (row_) row_->ShowGameCost();
  });
  auto& games = SvcPlayerGames::Instance();
  games.OnPlayerDataChanged.Add(this, &SuggestionSection::OnGameListChanges);
  games.OnPlayerDataUpdated.Add(this, &SuggestionSection::OnGameListChanges);
}

void SuggestionSection::OnSuggestedGamesChanges() {
  // First replaces a row whose player is now listed. The call after it fills the place only if no
  // row is left, so a suggestion that is still valid stays on screen when new data arrives.
  OnGameListChanges();
  SetPlayerSuggestion(NextSuggestion({}));
}

void SuggestionSection::OnGameListChanges() {
  // The test of row_ must come first: without a row shown_ is null, and IsListed reads through it.
  if (!row_ || !IsListed(shown_)) return;
  ClearSuggestionList();
  SetPlayerSuggestion(NextSuggestion(shown_));
}

// Needs a suggestion that is not null. The player counts as listed whoever's turn it is, as both
// lists are searched.
bool SuggestionSection::IsListed(const Suggestion& suggestion) {
  const auto& list = SvcPlayerGames::Instance().Data().OrEmpty();
  for (const auto* games : {&list.yourMoves, &list.theirMoves}) {
    for (const auto& game : games->NonNull()) {
      // Without the test for empty, a game that has no opponent id would match a suggestion that
      // has none either.
      if (!game->opponentPublicId.isEmpty() && game->opponentPublicId == suggestion->publicId)
        return true;
    }
  }
  return false;
}

// Players with a game in the list are passed over, not dropped: each drop that empties the
// suggestions asks for new ones, and the server may answer with the same players again.
auto SuggestionSection::NextSuggestion(const Suggestion& current) -> Suggestion {
  auto& suggestions = SvcGameSuggestions::Instance();
  suggestions.RemoveSuggestion(current);
  // GetPlayerSuggestions returns its own vector, so the loop does not walk the service's list. It
  // is empty when suggestions are switched off, and the result is then null.
  for (const Suggestion& next : suggestions.GetPlayerSuggestions()) {
    if (!IsListed(next)) return next;
  }
  return nullptr;
}

void SuggestionSection::SetPlayerSuggestion(const Suggestion& suggestion) {
  // With a row already in place the new suggestion is ignored, so a caller that wants to replace
  // it must clear first. A null one leaves the container as it is.
  if (!suggestion || row_) return;
  Log::Info("playerSuggestion add player {0}", suggestion->publicId);
  shown_ = suggestion;
  SetActive(container_, true);
  BuildGameEntrySuggestion(suggestion);
}

void SuggestionSection::BuildGameEntrySuggestion(const Suggestion& suggestion) {
  row_ = Instantiate<CtrlerPlayerEntryList>(rowTemplate_, container_);
  row_->SetWithDto(*suggestion, /*showReward=*/true);
  row_->SetColorBackground(color_);
  row_->SetBtnAction([suggestion] { Play(suggestion); });
  row_->OnSkipSuggestionEvent.Add(this, [this, suggestion] { Skip(suggestion); });
}

// Touches neither row_ nor shown_. The row is replaced by OnGameListChanges once the list holds a
// game against this player.
void SuggestionSection::Play(const Suggestion& suggestion) {
  TavlinEvents::GamesSuggestion();
  if (!suggestion->publicId.isEmpty()) {
    GameLauncherService::Instance().CheckCoinsAndCreateGame(
        GameType::FRIEND_CODE, suggestion->publicId, SvcGameBet::Instance().GetWithFriendBetConf());
  }
  SvcGameSuggestions::Instance().RemoveSuggestion(suggestion);
}

void SuggestionSection::Skip(const Suggestion& suggestion) {
  TavlinEvents::GamesNewSuggestion();
  // The row must survive until its animation ends, so clearing and choosing the next one wait for
  // the callback. It holds its own copy of the suggestion, which NextSuggestion then removes from
  // the service.
  row_->GetComponent<RemoveWithAnim>()->Remove(Weak(this, [this, suggestion] {
    ClearSuggestionList();
    SetPlayerSuggestion(NextSuggestion(suggestion));
  }));
}

void SuggestionSection::ClearSuggestionList() {
  if (row_) Destroy(std::exchange(row_, nullptr)->object());
  shown_ = nullptr;
  SetActive(container_, false);
}

}  // namespace tavlin

#include "moc_suggestion_section.cpp"
