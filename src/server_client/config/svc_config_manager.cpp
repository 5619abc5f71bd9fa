/*
 * Fetches the configuration and spreads it: a reply goes through ParseDto into the inherited
 * settings, then to the listeners of OnConfigChanged. A failure leaves the settings as they were
 * and opens a popup, whose button starts the fetch again.
 */
#include "server_client/config/svc_config_manager.h"

#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/error.h"
#include "protocol/dto/settings.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/data_service_shell.h"

namespace tavlin {
namespace {

constexpr auto kErrorPopupKey = "GetConfigError";

}  // namespace

void SvcConfigManager::GetAppConfigFromServer() {
  initialized_ = false;
  SvcNetworkServices::LoadConfig(AppContext::Instance().LocalPlayerId(),
                                 Weak(this, &SvcConfigManager::OnGetDataSuccess),
                                 Weak(this, &SvcConfigManager::OnGetDataFailed));
}

void SvcConfigManager::OnApplicationPause(bool isPaused) {
  // Coming back to the app fetches again only while no fetch has succeeded since the last one
  // began.
  if (!isPaused && !initialized_) GetAppConfigFromServer();
}

void SvcConfigManager::ParseDto(const dto::PropertiesDto& reply) {
  version_ = reply.version.isNull() ? std::nullopt : std::optional(reply.version);
  RemoteProperties properties;
  // The entries are added in order, so the last of two with the same key wins.
  for (const auto& entry : reply.entries.NonNull()) properties.Add(entry->key, entry->value);
  // Runs every reader, also those of keys that the reply lacks: such a setting may drop to zero or
  // keep its value, depending on its constructor.
  ReadSettings(properties);
}

void SvcConfigManager::OnGetDataSuccess(const std::shared_ptr<dto::PropertiesDto>& reply) {
  ParseDto(*reply);
  // The settings are already new when the listeners run, but Initialized() is still false for
  // them.
  OnConfigChanged();
  initialized_ = true;
}

void SvcConfigManager::OnGetDataFailed(const std::shared_ptr<dto::ErrorResponseDto>& error) {
  LogError("onGetDataFailed. code={0}, err={1}", error->code, error->message);
  Wiring::Get<IDataServiceShell>().ShowRetryPopup(
      kErrorPopupKey, LocaleUtils::Get("Txt.Popup.Title.GenericError"),
      LocaleUtils::Get("Error_NET_UNREACHABLE"), Weak(this, &SvcConfigManager::OnRetryPressed));
}

void SvcConfigManager::OnRetryPressed() {
  // The key has to be the one that the popup was shown with.
  Wiring::Get<IDataServiceShell>().ClosePopup(kErrorPopupKey,
                                              IDataServiceShell::Closing::kValidateAnimation);
  GetAppConfigFromServer();
}

}  // namespace tavlin
