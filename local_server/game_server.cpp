#include "local_server/game_server.h"

#include <QDateTime>
#include <QDebug>

#include "local_server/games/match.h"
#include "local_server/operations/routes.h"
#include "local_server/scenarios/scenarios.h"
#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

/// Each game in a transaction of its own, so that one that fails (its word list may have been
/// removed) holds up neither the others nor the request.
void CatchUp(World& world) {
  for (const Game& game : DueGames(world)) {
    try {
      world.Transact([&] { Match(world, game).CatchUp(); });
    } catch (const std::exception& error) {
      qWarning() << "[GameServer] Game" << game.id << "cannot go on:" << error.what();
    }
  }
}

}  // namespace

GameServer::GameServer(ServerOptions options)
    : clock_(options.clock ? options.clock : &QDateTime::currentMSecsSinceEpoch) {
  FindScenarios(options.scenario);
  world_ = std::make_unique<World>(std::move(options));
  world_->now_ms = clock_();
  world_->Transact([&] { Populate(*world_); });
}

GameServer::~GameServer() = default;

Reply GameServer::Handle(const Request& request) {
  const std::scoped_lock lock(mutex_);
  world_->now_ms = clock_();
  try {
    CatchUp(*world_);
    Reply reply;
    world_->Transact([&] { reply = Dispatch(Call(*world_, request)); });
    return reply;
  } catch (const Refusal& refusal) {
    return ErrorReply(request, refusal);
  } catch (const std::exception& error) {
    qWarning() << "[GameServer]" << request.path << "failed:" << error.what();
    return ErrorReply(request, Refusal(code::kServerFault, error.what()));
  }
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
