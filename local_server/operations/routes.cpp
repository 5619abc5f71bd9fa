#include "local_server/operations/routes.h"

#include "protocol/dto/error.h"

namespace tavlin::server {
namespace {

std::map<QString, Route> AllRoutes() {
  std::map<QString, Route> by_path;
  for (const auto family :
       {AccountRoutes, ChatRoutes, DeviceRoutes, GameRoutes, GiftRoutes, LeagueRoutes, PlayRoutes,
        ProfileRoutes, SettingsRoutes, ShopRoutes, SocialRoutes}) {
    for (const Route& route : family()) by_path.emplace(route.path, route);
  }
  return by_path;
}

int HttpStatus(std::string_view error_code) {
  if (error_code == code::kNotAuthenticated) return 401;
  if (error_code == code::kNotFound) return 404;
  return error_code == code::kServerFault ? 500 : 400;
}

}  // namespace

Reply Dispatch(const Call& call) {
  static const std::map<QString, Route> kRoutes = AllRoutes();
  const QByteArray& method = call.request.method;
  Require(method == "GET" || method == "POST" || method == "HEAD", code::kBadRequest,
          "only GET and POST are answered");
  const auto found = kRoutes.find(call.request.path);
  Require(found != kRoutes.end(), code::kNotFound, "there is no such path");
  return AnswerOnce(call, [&] { return found->second.answer(call); });
}

Reply ErrorReply(const Request& request, const Refusal& refusal) {
  // Under /rest the client takes 404 for "update the app" and 503 for "maintenance".
  if (request.path.startsWith("/rest")) {
    return Encode(dto::ErrorResponseDto{.message = refusal.what(), .code = refusal.Code()});
  }
  return {HttpStatus(refusal.Code()), "text/plain", refusal.what()};
}

}  // namespace tavlin::server
