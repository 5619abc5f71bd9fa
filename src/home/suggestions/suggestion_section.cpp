#include "home/suggestions/suggestion_section.h"

#include "analytics/tavlin_events.h"
#include "engine/scene/templates.h"
#include "home/bets/svc_game_bet.h"
#include "home/games_list/rows/ctrler_player_entry_list.h"
#include "home/games_list/rows/row_behaviours.h"
#include "home/launcher/game_launcher_service.h"
#include "home/suggestions/svc_game_suggestions.h"

namespace tavlin {

TAVLIN_QML_TYPE(SuggestionSection)

void SuggestionSection::Start() {
  auto& suggestions = SvcGameSuggestions::Instance();
  OnSuggestedGamesChanges();
  suggestions.OnPlayerDataCleared.Add(this, &SuggestionSection::ClearSuggestionList);
  suggestions.OnPlayerDataChanged.Add(this, &SuggestionSection::OnSuggestedGamesChanges);
  suggestions.OnPlayerDataUpdated.Add(this, &SuggestionSection::OnSuggestedGamesChanges);
  // After a login the bets may arrive later than the suggestions.
  SvcGameBet::Instance().OnPlayerDataUpdated.Add(this, [this] {
    if (row_) row_->ShowGameCost();
  });
}

void SuggestionSection::OnSuggestedGamesChanges() {
  SetPlayerSuggestion(SvcGameSuggestions::Instance().GetNextSuggestion());
}

void SuggestionSection::SetPlayerSuggestion(const Suggestion& suggestion) {
  if (!suggestion || row_) return;
  Log::Info("playerSuggestion add player {0}", suggestion->publicId);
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
  row_->GetComponent<RemoveWithAnim>()->Remove(Weak(this, [this, suggestion] {
    ClearSuggestionList();
    SetPlayerSuggestion(SvcGameSuggestions::Instance().GetNextSuggestion(suggestion));
  }));
}

void SuggestionSection::ClearSuggestionList() {
  if (row_) Destroy(std::exchange(row_, nullptr)->object());
  SetActive(container_, false);
}

}  // namespace tavlin

#include "moc_suggestion_section.cpp"
