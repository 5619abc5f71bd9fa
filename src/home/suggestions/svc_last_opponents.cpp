/*
 * Requests the opponents through StoreReply, with RetryOnError as the error handler.
 */
#include "home/suggestions/svc_last_opponents.h"

#include "server_client/operations/svc_network_services.h"

namespace tavlin {

RequestPtr SvcLastOpponents::CreateRequest() {
  return SvcNetworkServices::GetOpponents(StoreReply(), RetryOnError());
}

}  // namespace tavlin
