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

/// Acts on a request with the parameter "requestKey" once: the same request sent again with that
/// key, because its answer was lost on the way, gets the answer of the first without acting again.
/// The key and the answer are stored with the effect, in its transaction, and kept for two days.
/// A refusal changes nothing and is not kept, so a request that was refused is judged again.
Reply AnswerOnce(const Call& call, const std::function<Reply()>& act);

Reply Dispatch(const Call& call);
Reply ErrorReply(const Request& request, const Refusal& refusal);

}  // namespace tavlin::server
