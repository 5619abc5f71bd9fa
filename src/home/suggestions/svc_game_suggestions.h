#pragma once

#include <optional>
#include <vector>

#include "protocol/dto/players.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// The players whom the server suggests as new opponents, and each player's switch for them.
class SvcGameSuggestions
    : public SvcPlayerDataDtoBase<SvcGameSuggestions, dto::PlayerSuggestionsResponseDto> {
 public:
  using Suggestion = dto::Ref<dto::PlayerSuggestionDto>;

  static constexpr auto SHOW_SUGGESTIONS_USER_PREFS_KEY = "SvcGameSuggestions.showSuggestions";

  bool ShowSuggestions() const;
  void SetShowSuggestions(bool show);

  void RefreshSuggestions();
  /// Drops `current`, if there is one. Null when nobody is left or suggestions are off.
  Suggestion GetNextSuggestion(const Suggestion& current = nullptr);
  /// Loads a new list when this one is about to run out.
  void RemoveSuggestion(const Suggestion& suggestion);
  std::vector<Suggestion> GetPlayerSuggestions() const;

 private:
  RequestPtr CreateRequest() override;
  void ClearData() override;
  void OnDataUpdated() override;

  mutable std::optional<bool> showSuggestions_;
};

}  // namespace tavlin
