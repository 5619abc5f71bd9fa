#include "local_server/game_server.h"

#include <QDateTime>
#include <QDebug>

#include <utility>

#include "local_server/games/match.h"
#include "local_server/operations/routes.h"
#include "local_server/scenarios/scenarios.h"
#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

/// Each game in a transaction of its own, so that one that fails (its word list may have been
/// removed) holds up neither the others nor the request. The caller's own first, so that a player
/// sees the computer's move however many others fell due.
bool CatchUp(World& world, const Prepared& prepared) {
  const std::optional<Player> caller = FindCaller(world, prepared.parameters);
  const std::vector<Game> due = DueGames(world, caller ? caller->id : 0);
  for (const Game& game : due) {
    try {
      world.Transact([&] { Match(world, game).CatchUp(); });
    } catch (const std::exception& error) {
      qWarning() << "[GameServer] Game" << game.id
                 << "cannot go on, and is tried again in an hour:" << error.what();
      // Else it would keep its place among the first that are due, ahead of every other game.
      world.Transact([&] {
        world.games.Update(game.id, [&](Game& stuck) { stuck.due_at = world.Now() + kHour; });
      });
    }
  }
  return !due.empty();
}

}  // namespace

GameServer::GameServer(ServerOptions options)
    : clock_(options.clock ? options.clock : &QDateTime::currentMSecsSinceEpoch) {
  FindScenarios(options.scenario);
  world_ = std::make_unique<World>(std::move(options));
  world_->now_ms = clock_();
  world_->Transact([&] {
    Upgrade(*world_);
    PrepareAnswerRoom(*world_);
    Populate(*world_);
  });
}

GameServer::~GameServer() = default;

Reply GameServer::Handle(const Request& request) {
  // Whatever grows with the request's size is done before the lock, which every player waits for.
  std::variant<Prepared, Reply> prepared = Prepare(request);
  if (Reply* refusal = std::get_if<Reply>(&prepared)) return std::move(*refusal);
  const std::scoped_lock lock(mutex_);
  world_->now_ms = clock_();
  world_->tongue = TongueOf(request);
  Reply reply;
  bool caught_up = false;
  try {
    caught_up = CatchUp(*world_, std::get<Prepared>(prepared));
    world_->Transact(
        [&] { reply = Dispatch(*world_, request, std::get<Prepared>(std::move(prepared))); });
  } catch (const Refusal& refusal) {
    reply = ErrorReply(request, refusal);
  } catch (const std::exception& error) {
    qWarning() << "[GameServer]" << request.path << "failed:" << error.what();
    reply = ErrorReply(request, Refusal(code::kServerFault, error.what()));
  }
  changes_ += caught_up || !reply.nothing_yet;
  try {
    next_due_ms_ = FirstDueTime(*world_);
  } catch (const std::exception&) {
    // Polls then look again at every step, as if a game were due.
    next_due_ms_ = world_->now_ms;
  }
  return reply;
}

bool GameServer::HasNewsSince(int64_t& seen) {
  const std::scoped_lock lock(mutex_);
  const bool news =
      std::exchange(seen, changes_) != changes_ || (next_due_ms_ > 0 && clock_() >= next_due_ms_);
  return news;
}

void GameServer::SetBaseUrl(const QString& url) {
  const std::scoped_lock lock(mutex_);
  world_->options.base_url = url;
}

std::vector<QByteArray> GameServer::CollectedBatches() {
  const std::scoped_lock lock(mutex_);
  std::vector<QByteArray> batches;
  for (const Batch& batch : world_->batches.Where("TRUE ORDER BY id")) {
    batches.push_back(batch.bytes);
  }
  return batches;
}

}  // namespace tavlin::server
