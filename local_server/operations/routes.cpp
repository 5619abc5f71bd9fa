/*
 * Turns a request into a reply in two steps. Prepare needs no World: it finds the route, checks
 * the method, decodes the parameters and runs the route's own checks, and gives back either a
 * finished Reply or a Prepared. Dispatch takes that Prepared, builds the Call and runs the
 * operation, sending those that act through AnswerOnce. Refusals thrown in Prepare are turned into
 * replies there by ErrorReply, while Dispatch lets them through to its caller.
 */
#include "local_server/operations/routes.h"

#include "protocol/dto/error.h"

namespace tavlin::server {
namespace {

std::map<QString, Route> AllRoutes() {
  std::map<QString, Route> by_path;
  for (const auto family :
       {AccountRoutes, ChatRoutes, DeviceRoutes, GameRoutes, GiftRoutes, LeagueRoutes, PlayRoutes,
        ProfileRoutes, SettingsRoutes, ShopRoutes, SocialRoutes}) {
    // emplace keeps what is already there, so if two families name the same path, the first in the
    // list above wins without a word.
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

bool Route::Takes(const QByteArray& method) const {
  switch (asked) {
    case Asked::kToAct:
      return method == "GET";
    case Asked::kToRead:
      return method == "GET" || method == "HEAD";
    case Asked::kByPost:
      return method == "POST";
  }
  return false;
}

QByteArray Route::Methods() const {
  switch (asked) {
    case Asked::kToAct:
      return "GET";
    case Asked::kToRead:
      return "GET, HEAD";
    case Asked::kByPost:
      return "POST";
  }
  return {};
}

std::variant<Prepared, Reply> Prepare(const Request& request) {
  // Built once, on the first call, which C++ guards against other threads, and only read from then
  // on. It lives as long as the program, so the route pointer in a Prepared stays valid.
  static const std::map<QString, Route> kRoutes = AllRoutes();
  try {
    const auto found = kRoutes.find(request.path);
    Require(found != kRoutes.end(), code::kNotFound, "there is no such path");
    const Route& route = found->second;
    if (!route.Takes(request.method)) {
      return Reply{.status = 405,
                   .content_type = "text/plain",
                   .body = "Method Not Allowed",
                   .allow = route.Methods()};
    }
    std::optional<Parameters> parameters = DecodeParameters(request);
    if (!parameters) {
      return Reply{.status = 413, .content_type = "text/plain", .body = "Too many parameters"};
    }
    // Returns before the check below, so a check given to such a route would not run.
    if (route.alone) return route.alone(*parameters);
    if (route.check) route.check(*parameters);
    // Must be taken before the parameters are moved into the Prepared below.
    QByteArray fingerprint =
        route.asked == Asked::kToRead ? QByteArray() : Fingerprint(*parameters);
    return Prepared{.route = &route,
                    .parameters = std::move(*parameters),
                    .body = route.unpack ? route.unpack(request) : request.body,
                    .fingerprint = std::move(fingerprint)};
  } catch (const Refusal& refusal) {
    return ErrorReply(request, refusal);
  } catch (const std::exception& error) {
    return ErrorReply(request, Refusal(code::kServerFault, error.what()));
  }
}

Reply Dispatch(World& world, const Request& request, Prepared prepared) {
  // Only the parameters and body are moved out. The route and fingerprint in `prepared` are still
  // used below.
  const Call call(world, request, std::move(prepared.parameters), std::move(prepared.body));
  // A read is answered afresh whatever key it carries: keeping it would only take room.
  if (prepared.route->asked == Asked::kToRead) return prepared.route->answer(call);
  return AnswerOnce(call, prepared.fingerprint, [&] { return prepared.route->answer(call); });
}

Reply ErrorReply(const Request& request, const Refusal& refusal) {
  // Under /rest the client takes 404 for "update the app" and 503 for "maintenance".
  Reply reply =
      request.path.startsWith("/rest")
          ? Encode(dto::ErrorResponseDto{.message = refusal.what(), .code = refusal.Code()})
          : Reply{HttpStatus(refusal.Code()), "text/plain", refusal.what()};
  // The one refusal that every path tells by its status, since it says only "not now".
  if (const auto* busy = dynamic_cast<const Busy*>(&refusal)) {
    reply.status = 429;
    // Capped at a day while still 64 bits wide, so the cast to int cannot overflow.
    reply.retry_after = static_cast<int>(std::min<int64_t>(busy->RetryAfter(), kDay));
  }
  return reply;
}

}  // namespace tavlin::server
