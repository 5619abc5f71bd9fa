#pragma once

#include "local_server/operations/call.h"
#include "protocol/dto/acknowledgement.h"
#include "protocol/pruvel_helper.h"

namespace tavlin::server {

inline Reply Encode(Reply reply) { return reply; }

Reply Encode(const auto& data_object) {
  return {200, "application/octet-stream", PruvelHelper::serialize(data_object)};
}

/// A path and the operation behind it, which returns a data object or a whole Reply.
struct Route {
  Route(const char* its_path, auto operation)
      : path(its_path), answer([operation](const Call& call) { return Encode(operation(call)); }) {}

  QString path;
  std::function<Reply(const Call&)> answer;
};

using Routes = std::vector<Route>;

inline dto::DefaultResponseDto Done() { return {.success = true}; }

Routes AccountRoutes();
Routes ChatRoutes();
Routes DeviceRoutes();
Routes GameRoutes();
Routes GiftRoutes();
Routes LeagueRoutes();
Routes PlayRoutes();
Routes ProfileRoutes();
Routes SettingsRoutes();
Routes ShopRoutes();
Routes SocialRoutes();

Reply Dispatch(const Call& call);
Reply ErrorReply(const Request& request, const Refusal& refusal);

}  // namespace tavlin::server
