// Requests that must not act twice, however often a client sends them.

#include <QCryptographicHash>

#include "local_server/operations/routes.h"

namespace tavlin::server {
namespace {

constexpr auto kKeyParameter = "requestKey";
constexpr int kLongestKey = 64;
/// At least the day for which a client may still be sending a request again.
constexpr int kKeptFor = 2 * kDay;
/// However full the room, no other player's request makes an answer give way sooner. A client
/// sends a request again for some minutes at most.
constexpr int kKeptAtLeast = kHour;
/// Answers past their two days, forgotten at each keyed request: more than the one that it adds,
/// so that they never pile up, and few enough to cost the same however many are kept.
constexpr int kExpiredAtOnce = 4;
/// Answers that give way to one new one, at most, so that no request does more than a bounded part
/// of the work. Each answer gives way once, and only a large one after many small ones needs more
/// than one or two; what is left gives way at the next requests.
constexpr int kMostGivenWay = 32;

/// How many answers are kept, and the bytes of their bodies.
struct Tally {
  int64_t answers = 0;
  int64_t bytes = 0;

  bool Within(const Tally& bound) const { return answers < bound.answers && bytes < bound.bytes; }
};

/// Kept up by the database itself as answers come and go, so that knowing it costs a look-up.
Tally TallyOf(World& world, Clause clause, const Value& owner) {
  const std::vector<Row> rows = world.Run(clause.text, {owner});
  if (rows.empty()) return {};
  return {std::get<int64_t>(rows[0][0].data), std::get<int64_t>(rows[0][1].data)};
}

Tally ShareOf(World& world, int64_t player) {
  return TallyOf(world, "SELECT answers, bytes FROM answer_shares WHERE player = ?", player);
}

Tally PoolOf(World& world, bool stranger) {
  return TallyOf(world, "SELECT answers, bytes FROM answer_pools WHERE stranger = ?", stranger);
}

/// Lets the oldest answers of the pool give way while they are past their hour, until it has room
/// for one more. Else the seconds until it will.
std::optional<int64_t> WaitForRoom(World& world, bool stranger, int64_t player) {
  const AnswerRoom& room = world.options.answer_room;
  Tally bound = stranger ? Tally{room.of_strangers, room.bytes_of_strangers}
                         : Tally{room.in_all, room.bytes_in_all};
  if (ShareOf(world, player).answers < room.small_share) {
    bound = {bound.answers + bound.answers / 4, bound.bytes + bound.bytes / 4};
  }
  for (int given = 0; !PoolOf(world, stranger).Within(bound); ++given) {
    const std::vector<Row> oldest = world.Run(
        "SELECT id, answered_at FROM answers WHERE stranger = ? ORDER BY id LIMIT 1", {stranger});
    if (oldest.empty()) return 1;
    const int64_t free_at = std::get<int64_t>(oldest[0][1].data) + kKeptAtLeast;
    if (free_at > world.Now()) return free_at - world.Now();
    if (given == kMostGivenWay) return 1;
    world.answers.Remove("id = ?", {oldest[0][0]});
  }
  return std::nullopt;
}

/// Past the player's bound, their own oldest give way, though never the latest.
void KeepWithinShare(World& world, int64_t player, int64_t latest) {
  const AnswerRoom& room = world.options.answer_room;
  const Tally bound{room.per_player + 1, room.bytes_per_player + 1};
  for (int given = 0; given < kMostGivenWay && !ShareOf(world, player).Within(bound); ++given) {
    const std::vector<Row> oldest =
        world.Run("SELECT id FROM answers WHERE player = ? ORDER BY id LIMIT 1", {player});
    if (oldest.empty() || std::get<int64_t>(oldest[0][0].data) == latest) return;
    world.answers.Remove("id = ?", {oldest[0][0]});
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
          world.answers.First("request_key = ? AND player = ? AND path = ? AND answered_at >= ?",
                              {key, player, path, world.Now() - kKeptFor})) {
    Require(answer->fingerprint == fingerprint, code::kBadRequest,
            "the request key was used for another request");
    return {answer->status, answer->content_type, answer->body};
  }

  world.answers.Remove(
      "id IN (SELECT id FROM answers WHERE answered_at < ? ORDER BY answered_at LIMIT ?)",
      {world.Now() - kKeptFor, kExpiredAtOnce});
  // Refused before it acts, so that what the client tells as not done is not done; and answered,
  // not thrown, so that the answers that did give way stay gone.
  if (const auto wait = WaitForRoom(world, stranger, player)) {
    return ErrorReply(call.request, Busy("too many requests are kept", *wait));
  }
  const int64_t accounts = world.sign_ups.made;
  Reply reply = act();
  // Before a sign-in, only making an account changes anything: the answer to any other request,
  // which any program may send, would take the room of the answers that made guests.
  const bool changed = player != 0 || world.sign_ups.made != accounts;
  if (changed && reply.status >= 200 && reply.status < 300) {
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
    KeepWithinShare(world, player, id);
  }
  return reply;
}

void PrepareAnswerRoom(World& world) {
  // A key is looked up with its player, whom a program may give the same key as any number of
  // others.
  world.Run("DROP INDEX IF EXISTS answers_by_request_key");
  world.Run("CREATE INDEX IF NOT EXISTS answers_by_key ON answers (request_key, player)");
  if (!world.Run("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = 'answer_added'")
           .empty()) {
    return;
  }
  // The tallies of a database that kept answers before them start from its answers, once.
  for (const auto& [table, owner] :
       {std::pair{"answer_shares", "player"}, {"answer_pools", "stranger"}}) {
    const QString create =
        "CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, answers INTEGER NOT NULL, bytes INTEGER NOT "
        "NULL)";
    world.Run(create.arg(table, owner).toStdString());
    const QString fill =
        "INSERT INTO %1 SELECT %2, count(*), sum(length(body)) FROM answers GROUP BY %2";
    world.Run(fill.arg(table, owner).toStdString());
  }
  world.Run(
      "CREATE TRIGGER answer_added AFTER INSERT ON answers BEGIN "
      "INSERT INTO answer_shares VALUES (new.player, 1, length(new.body)) ON CONFLICT (player) "
      "DO UPDATE SET answers = answers + 1, bytes = bytes + excluded.bytes; "
      "INSERT INTO answer_pools VALUES (new.stranger, 1, length(new.body)) ON CONFLICT (stranger) "
      "DO UPDATE SET answers = answers + 1, bytes = bytes + excluded.bytes; "
      "END");
  world.Run(
      "CREATE TRIGGER answer_removed AFTER DELETE ON answers BEGIN "
      "UPDATE answer_shares SET answers = answers - 1, bytes = bytes - length(old.body) "
      "WHERE player = old.player; "
      "DELETE FROM answer_shares WHERE player = old.player AND answers <= 0; "
      "UPDATE answer_pools SET answers = answers - 1, bytes = bytes - length(old.body) "
      "WHERE stranger = old.stranger; "
      "END");
}

}  // namespace tavlin::server
