// Requests that must not act twice, however often a client sends them.

#include <QCryptographicHash>

#include "local_server/operations/routes.h"

namespace tavlin::server {
namespace {

constexpr auto kKeyParameter = "requestKey";
constexpr int kLongestKey = 64;
/// At least the day for which a client may still be sending a request again.
constexpr int kKeptFor = 2 * kDay;

QByteArray Fingerprint(const Call& call) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (const auto& [name, value] : call.Parameters()) {
    if (name == kKeyParameter) continue;
    for (const QByteArray& part : {name.toUtf8(), value}) {
      hash.addData(QByteArray::number(part.size()) + ':');
      hash.addData(part);
    }
  }
  return hash.result();
}

}  // namespace

Reply AnswerOnce(const Call& call, const std::function<Reply()>& act) {
  if (!call.Has(kKeyParameter)) return act();
  const QString key = call.Text(kKeyParameter, kLongestKey);
  Require(!key.isEmpty(), code::kBadRequest, "the request key is empty");

  World& world = call.world;
  // As the request names the player, which a repeat does again even when the first has deleted it.
  const int64_t player = call.IsAnonymous() ? 0 : call.Number("playerId");
  // Before acting, since the act may make the account (a sign-in) or delete it.
  const bool stranger = player != 0 && !call.FindCaller();
  const QString& path = call.request.path;
  const QByteArray fingerprint = Fingerprint(call);
  if (const auto answer =
          world.answers.First("request_key = ? AND player = ? AND path = ?", {key, player, path})) {
    Require(answer->fingerprint == fingerprint, code::kBadRequest,
            "the request key was used for another request");
    return {answer->status, answer->content_type, answer->body};
  }

  Reply reply = act();
  if (reply.status >= 200 && reply.status < 300) {
    world.answers.Remove("answered_at < ?", {world.Now() - kKeptFor});
    world.answers.Add({.request_key = key,
                       .player = player,
                       .stranger = stranger,
                       .path = path,
                       .fingerprint = fingerprint,
                       .answered_at = world.Now(),
                       .status = reply.status,
                       .content_type = reply.content_type,
                       .body = reply.body});
    // The oldest go first: a client sends again only what it sent a moment ago.
    world.answers.Remove(
        "player = ?1 AND id <= (SELECT id FROM answers WHERE player = ?1 ORDER BY id DESC "
        "LIMIT 1 OFFSET ?2)",
        {player, kAnswersKeptPerPlayer});
    world.answers.Remove(
        "stranger = ?1 AND id <= (SELECT id FROM answers WHERE stranger = ?1 ORDER BY id DESC "
        "LIMIT 1 OFFSET ?2)",
        {stranger, stranger ? kStrangersAnswersKept : kAnswersKept});
  }
  return reply;
}

}  // namespace tavlin::server
