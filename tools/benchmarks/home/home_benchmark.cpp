// The home screen's list of games, in the real app: rebuilding it, and scrolling through it.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQuickWindow>

#include <chrono>

#include "engine/scene/stage.h"
#include "home/games_list/ctrler_party_panel.h"
#include "protocol/pruvel_helper.h"
#include "server_client/player_data/svc_player_games.h"
#include "support/home_steps.h"

namespace tavlin::test {
namespace {

/// Opens the home screen on a list of that many running games.
void ShowGames(App& app, int count) {
  dto::ListGameResponseDto list;
  for (int i = 1; i <= count; ++i) {
    const bool yourTurn = i % 2 == 0;
    (yourTurn ? list.yourMoves : list.theirMoves)
        .push_back(dto::ListGameItemDto{.id = i,
                                        .opponentName = Format("Player {0}", i),
                                        .yourScore = i % 29,
                                        .theirScore = i % 23,
                                        .type = dto::GameTypeDto::FRIEND_CODE,
                                        .accepted = true,
                                        .isActivePlayer = yourTurn,
                                        .state = dto::GameStateDto{dto::RunningState{}},
                                        .opponentLevel = 1 + i % 9,
                                        .playMoveTimeLimit = 400 * i});
  }
  app.http().Handle("/game/list", HttpReply(PruvelHelper::serialize(list)));
  ArriveHome(app);
}

/// The window would draw when its own timer is due, which most of these quick frames do not see.
void DrawFrame(App& app) {
  app.Step();
  app.SetDrawing(true);
  QEvent draw(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(Stage::Instance().window(), &draw);
  app.SetDrawing(false);
}

/// From the arrival of a list to the end of the frame that draws it.
void RebuildList(benchmark::State& state) {
  App app({.scenario = "returning"});
  ShowGames(app, static_cast<int>(state.range(0)));
  auto* panel = GetComponent<CtrlerPartyPanel>(app.Find("partyPanel"));
  DrawFrame(app);
  for (auto _ : state) {
    panel->SetGameList(*SvcPlayerGames::Instance().Data());
    DrawFrame(app);
  }
}

/// Every frame of one fast pass over 200 games, drawing included; each row is built on the way.
void ScrollList(benchmark::State& state) {
  constexpr double kUnitsPerFrame = 50;
  App app({.scenario = "returning"});
  ShowGames(app, 200);
  auto* scroll = GetComponent<ScrollRect>(app.Find("gamesList"));
  DrawFrame(app);

  std::vector<double> frames;
  for (auto _ : state) {
    for (double y = 0; y < scroll->range().y(); y += kUnitsPerFrame) {
      const auto start = std::chrono::steady_clock::now();
      scroll->SetOffset({0, y});
      DrawFrame(app);
      frames.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  std::ranges::sort(frames);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}

BENCHMARK(RebuildList)->Arg(20)->Arg(200)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollList)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavlin::test
