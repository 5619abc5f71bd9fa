/*
 * Fetches settings, news and texts for sharing. All of these requests are reads, so none passes
 * through `Once`. The two requests for settings send the version of those already held, and the
 * sharing texts are asked for in the language of the interface.
 */
#include "foundation/config/config_manager.h"
#include "protocol/dto/rewards.h"
#include "protocol/dto/settings.h"
#include "protocol/dto/share.h"
#include "server_client/operations/operation_support.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

using namespace operations;

// Works before a player is known: with a `player_id` of 0, `IfPositive` drops that parameter and
// just the settings version is sent, while 42 is sent as it is.
void SvcNetworkServices::LoadConfig(qint64 player_id, OnSuccess<dto::PropertiesDto> on_success,
                                    OnServiceError on_error) {
  Get(CC::SETTINGS_PATH, {SettingsVersion(), IfPositive(CC::PLAYER_ID_PARAMETER_KEY, player_id)},
      std::move(on_success), std::move(on_error), kSpinner);
}

RequestPtr SvcNetworkServices::GetConfigOptions(OnSuccess<dto::ConfigOptionsDto> on_success,
                                                OnServiceError on_error) {
  return Get(CC::CONFIG_OPTIONS, {SettingsVersion(), LocalPlayerId()}, std::move(on_success),
             std::move(on_error));
}

// The language is the caller's choice here and is not taken from the user settings.
RequestPtr SvcNetworkServices::GetNewsCurrentStory(
    qint64 last_story_id, const QString& locale, OnSuccess<dto::CurrentStoryResponseDto> on_success,
    OnServiceError on_error) {
  return Get(CC::NEWS_CURRENT_STORY,
             {LocalPlayerId(),
              {CC::LAST_STORY_ID_PARAMETER_KEY, last_story_id},
              {CC::LOCALE_PARAMETER_KEY, locale}},
             std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::GetTwitterText(OnSuccess<dto::ShareTwitter> on_success,
                                        OnServiceError on_error) {
  Get(CC::TWITTER_TEXT_PATH, {LocalPlayerId(), InterfaceLanguage()}, std::move(on_success),
      std::move(on_error), kSpinner);
}

void SvcNetworkServices::GetDeeplinkText(OnSuccess<dto::DeepLinkResponseDto> on_success,
                                         OnServiceError on_error) {
  Get(CC::DEEPLINK_TEXT_PATH, {LocalPlayerId(), InterfaceLanguage()}, std::move(on_success),
      std::move(on_error), kSpinner);
}

// Sends nothing and just returns the address. The three pieces are joined as they are, so any
// slash between them must be part of a piece.
QString SvcNetworkServices::TimeSyncServiceUrl() {
  return ConfigManager::GAME_SERVER_URL() + CC::BASE_PATH + CC::TIME_SYNC_PATH;
}

}  // namespace tavlin
