/*
 * Holds the server's suggestions for the local player and the switch that turns them on or off.
 * The switch is read from the preferences on first use and cached until ClearData. While it is off
 * no request is created and the getters return nothing. Removing suggestions one by one leads to a
 * new load before the list is empty.
 */
#include "home/suggestions/svc_game_suggestions.h"

#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"
#include "protocol/dto/error.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {
namespace {

// The player's id is part of the key, so accounts on one device keep separate switches: for the id
// p7 it is p7.SvcGameSuggestions.showSuggestions. With nobody logged in the part before the dot is
// empty.
QString SwitchKey() {
  const auto player = AppContext::Instance().LocalPlayer();
  return Format("{0}.{1}", player ? player->PublicId : QString(),
                SvcGameSuggestions::SHOW_SUGGESTIONS_USER_PREFS_KEY);
}

}  // namespace

bool SvcGameSuggestions::ShowSuggestions() const {
  if (!showSuggestions_) {
    const auto& store = UserPreferenceService::Registered();
    const QString key = SwitchKey();
    const auto stored = store.LoadBinaryValue(key);
    const QByteArray kShown(1, '\1');
    const QByteArray kHidden(1, '\0');
    if (stored && *stored != kShown && *stored != kHidden) store.SetAsideDamaged(key);
    // Only the stored byte 0 hides the suggestions. With nothing stored, or with a damaged value,
    // they are shown.
    showSuggestions_ = stored != kHidden;
  }
  return *showSuggestions_;
}

void SvcGameSuggestions::SetShowSuggestions(bool show) {
  if (showSuggestions_ == show) return;
  // Must come before the assignment, because ClearData also empties showSuggestions_.
  ClearData();
  showSuggestions_ = show;
  UserPreferenceService::Registered().SaveValue(SwitchKey(), QByteArray(1, show ? '\1' : '\0'));
  RefreshSuggestions();
}

void SvcGameSuggestions::RefreshSuggestions() {
  if (ShowSuggestions()) LoadData();
}

auto SvcGameSuggestions::GetNextSuggestion(const Suggestion& current) -> Suggestion {
  if (!ShowSuggestions() || !Data()) return nullptr;
  RemoveSuggestion(current);
  const auto& left = Data()->suggestions;
  LogInfo("GetNextSuggestion : nb suggestion {0}", left.size());
  return left.empty() ? nullptr : left.front();
}

void SvcGameSuggestions::RemoveSuggestion(const Suggestion& suggestion) {
  if (!Data() || !suggestion) return;
  std::erase(Data()->suggestions, suggestion);
  // Of three suggestions, removing the first leaves two and loads nothing; removing the second
  // leaves one and asks for more. The size is checked even if the suggestion was not in the list.
  if (Data()->suggestions.size() <= 1) RefreshSuggestions();
}

auto SvcGameSuggestions::GetPlayerSuggestions() const -> std::vector<Suggestion> {
  if (!ShowSuggestions()) return {};
  return Data().OrEmpty().suggestions;
}

RequestPtr SvcGameSuggestions::CreateRequest() {
  if (!ShowSuggestions()) return nullptr;
  // The request stays pending after an error, so that the next load sends it again.
  const auto onError = [this](const std::shared_ptr<dto::ErrorResponseDto>& error) {
    LogError("{0} - {1}", error->code, error->message);
  };
  return SvcNetworkServices::GetPlayerSuggestions(StoreReply(), Weak(this, onError));
}

void SvcGameSuggestions::ClearData() {
  SvcPlayerDataDtoBase::ClearData();
  // The next reader loads the switch again, under the key of whoever is the local player by then.
  showSuggestions_.reset();
}

void SvcGameSuggestions::OnDataUpdated() {
  // Null entries go before the base class handles the new data, since users of the list read
  // through each entry without a test.
  std::erase(Data()->suggestions, nullptr);
  SvcPlayerDataDtoBase::OnDataUpdated();
}

}  // namespace tavlin
