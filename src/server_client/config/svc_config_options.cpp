/*
 * Requests the player's options with the base class's reply and retry handlers, and borrows the
 * inventory's refresh time as expiry, 120 seconds by default.
 */
#include "server_client/config/svc_config_options.h"

#include "server_client/config/svc_config_manager.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

RequestPtr SvcConfigOptions::CreateRequest() {
  return SvcNetworkServices::GetConfigOptions(StoreReply(), RetryOnError());
}

double SvcConfigOptions::ExpirationTime() const {
  return SvcConfigManager::Instance().PlayerInventoryRefreshTimeNotif();
}

}  // namespace tavlin
