// Requests that must not act twice, however often a client sends them.

#include <QCryptographicHash>

#include "local_server/operations/routes.h"

namespace tavlin::server {
namespace {

constexpr auto kKeyParameter = "requestKey";
constexpr int kLongestKey = 64;
/// At least the day for which a client may still be sending a request again.
constexpr int kKeptFor = 2 * kDay;

/// The answers of one player id, or of one of the two pools when `player` is not given.
struct Kept {
  std::optional<int64_t> player;
  bool stranger = false;
};

int64_t Single(const std::vector<Row>& rows) {
  const auto* number = std::get_if<int64_t>(&rows.front().front().data);
  return number ? *number : 0;
}

/// The oldest go, though never the latest answer, until the rest take no more than `room` bytes.
void FitIntoRoom(World& world, const Kept& kept, int64_t room, int64_t latest) {
  const auto bytes = [&] {
    return Single(
        kept.player
            ? world.Run("SELECT COALESCE(SUM(length(body)), 0) FROM answers WHERE player = ?",
                        {*kept.player})
            : world.Run("SELECT COALESCE(SUM(length(body)), 0) FROM answers WHERE stranger = ?",
                        {kept.stranger}));
  };
  while (bytes() > room) {
    const int64_t oldest =
        Single(kept.player ? world.Run("SELECT MIN(id) FROM answers WHERE player = ? AND id < ?",
                                       {*kept.player, latest})
                           : world.Run("SELECT MIN(id) FROM answers WHERE stranger = ? AND id < ?",
                                       {kept.stranger, latest}));
    if (oldest == 0) return;
    world.answers.Remove("id = ?", {oldest});
  }
}

}  // namespace

QByteArray Fingerprint(const Parameters& parameters) {
  if (!parameters.contains(kKeyParameter)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (const auto& [name, value] : parameters) {
    if (name == kKeyParameter) continue;
    for (const QByteArray& part : {name.toUtf8(), value}) {
      hash.addData(QByteArray::number(part.size()) + ':');
      hash.addData(part);
    }
  }
  return hash.result();
}

Reply AnswerOnce(const Call& call, const QByteArray& fingerprint,
                 const std::function<Reply()>& act) {
  if (!call.Has(kKeyParameter)) return act();
  const QString key = call.Text(kKeyParameter, kLongestKey);
  Require(!key.isEmpty(), code::kBadRequest, "the request key is empty");

  World& world = call.world;
  // As the request names the player, which a repeat does again even when the first has deleted it.
  const int64_t player = call.IsAnonymous() ? 0 : call.Number("playerId");
  // Before acting, since the act may make the account (a sign-in) or delete it.
  const bool stranger = player != 0 && !call.FindCaller();
  const QString& path = call.request.path;
  if (const auto answer =
          world.answers.First("request_key = ? AND player = ? AND path = ?", {key, player, path})) {
    Require(answer->fingerprint == fingerprint, code::kBadRequest,
            "the request key was used for another request");
    return {answer->status, answer->content_type, answer->body};
  }

  Reply reply = act();
  if (reply.status >= 200 && reply.status < 300) {
    world.answers.Remove("answered_at < ?", {world.Now() - kKeptFor});
    const int64_t id = world.answers
                           .Add({.request_key = key,
                                 .player = player,
                                 .stranger = stranger,
                                 .path = path,
                                 .fingerprint = fingerprint,
                                 .answered_at = world.Now(),
                                 .status = reply.status,
                                 .content_type = reply.content_type,
                                 .body = reply.body})
                           .id;
    // The oldest go first: a client sends again only what it sent a moment ago.
    world.answers.Remove(
        "player = ?1 AND id <= (SELECT id FROM answers WHERE player = ?1 ORDER BY id DESC "
        "LIMIT 1 OFFSET ?2)",
        {player, kAnswersKeptPerPlayer});
    world.answers.Remove(
        "stranger = ?1 AND id <= (SELECT id FROM answers WHERE stranger = ?1 ORDER BY id DESC "
        "LIMIT 1 OFFSET ?2)",
        {stranger, stranger ? kStrangersAnswersKept : kAnswersKept});
    FitIntoRoom(world, {.player = player}, kAnswerBytesKeptPerPlayer, id);
    FitIntoRoom(world, {.stranger = stranger},
                stranger ? kStrangersAnswerBytesKept : kAnswerBytesKept, id);
  }
  return reply;
}

}  // namespace tavlin::server
