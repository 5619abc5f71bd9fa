#pragma once

#include <variant>

#include "local_server/operations/call.h"
#include "protocol/dto/acknowledgement.h"
#include "protocol/pruvel_helper.h"

namespace tavlin::server {

inline Reply Encode(Reply reply) { return reply; }

Reply Encode(const auto& data_object) {
  return {200, "application/octet-stream", PruvelHelper::serialize(data_object)};
}

/// Which method a route takes. The client asks by GET, but for forms and uploads, which it posts.
enum class Asked {
  /// By GET only, since it acts: HEAD, which nothing may act on, is refused.
  kToAct,
  /// By GET or HEAD. It changes nothing.
  kToRead,
  /// By POST only.
  kByPost,
};

/// A path and the operation behind it, which returns a data object or a whole Reply.
struct Route {
  /// An operation that takes the Parameters alone answers without the game server.
  Route(const char* its_path, auto operation, Asked its_asked = Asked::kToAct,
        std::function<QByteArray(const Request&)> its_unpack = {},
        std::function<void(const Parameters&)> its_check = {})
      : path(its_path),
        asked(its_asked),
        unpack(std::move(its_unpack)),
        check(std::move(its_check)) {
    if constexpr (std::is_invocable_v<decltype(operation), const Parameters&>) {
      alone = [operation](const Parameters& parameters) { return Encode(operation(parameters)); };
    } else {
      answer = [operation](const Call& call) { return Encode(operation(call)); };
    }
  }

  bool Takes(const QByteArray& method) const;
  /// For the Allow header.
  QByteArray Methods() const;

  QString path;
  Asked asked;
  std::function<Reply(const Call&)> answer;
  /// In the place of `answer` for what depends on the request alone, such as a picture that it
  /// names: it is answered before the lock, and so waits for no other request.
  std::function<Reply(const Parameters&)> alone;
  /// Turns the body into what the operation reads, before the lock; it may refuse. Empty leaves the
  /// body as it came.
  std::function<QByteArray(const Request&)> unpack;
  /// Refuses, before the lock, what takes work to find unsound in the parameters, such as an
  /// upload that is no picture. It throws a Refusal.
  std::function<void(const Parameters&)> check;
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
/// Past the AnswerRoom of one player id, that id's oldest answers go, though never the latest.
/// Past the room of all ids (the ids that named nobody have a pool of their own), the oldest go
/// only once they are an hour old: until then a new keyed request is refused as Busy, before it
/// acts. Only for routes that act.
Reply AnswerOnce(const Call& call, const QByteArray& fingerprint,
                 const std::function<Reply()>& act);

/// Sets up the tallies of the answers kept, which AnswerOnce reads in the place of the answers.
void PrepareAnswerRoom(World& world);

/// Of the parameters other than "requestKey", for AnswerOnce; empty without that key.
QByteArray Fingerprint(const Parameters& parameters);

/// What the request alone decides, worked out before the game server's lock is taken so that a
/// large request holds up nobody: its route, its parameters decoded and its body unpacked.
struct Prepared {
  const Route* route = nullptr;
  Parameters parameters;
  QByteArray body;
  /// Of a keyed request to a route that acts: what a repeat of it repeats, hashed. Else empty.
  QByteArray fingerprint;
};

/// The reply is a refusal (an unknown path, a method that the path does not take, too many
/// parameters, or a body or parameters that the route cannot take) or the whole answer of a route
/// that the request alone decides. Any thread may call it at any time.
std::variant<Prepared, Reply> Prepare(const Request& request);

Reply Dispatch(World& world, const Request& request, Prepared prepared);
Reply ErrorReply(const Request& request, const Refusal& refusal);

}  // namespace tavlin::server
