// What the play area costs with the software renderer at 450 × 800. A frame is the game's tick and
// the drawing that follows it.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>

#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "protocol/dto/game_events.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/labels/ui_localize_countdown.h"
#include "support/game_steps.h"
#include "support/play_table.h"
#include "tools/benchmarks/rounds.h"

namespace tavlin::test {
namespace {

/// The board is full but for the first three cells of its top row.
class FullTable : public PlayTable {
 public:
  FullTable() {
    QQuickWindow* window = Stage::Instance().window();
    QObject::connect(window, &QQuickWindow::afterRendering, &scope_, [this] { ++drawings; });
    SetDrawing(true);
    Redraw();
    Advance(1);
    frames_.clear();
  }

  void Redraw() {
    Draw({"...DefGHI", "jklMNOpqr", "STUvwxYZA", "bcdEFGhij", "KLMnopQRS", "tuvWXYzab", "CDEfghIJK",
          "lmnOPQrst", "UVWxyzABC"},
         "INESOK");
  }

  /// Begins to time the frames that follow.
  void StartClock() { frame_.start(); }
  /// Stops timing them.
  void StopClock() { frame_.invalidate(); }

  void Report(benchmark::State& state) {
    std::ranges::sort(frames_);
    state.counters["median_frame_ms"] = frames_[frames_.size() / 2];
    state.counters["p99_frame_ms"] = frames_[frames_.size() * 99 / 100];
  }

  /// Whether a frame is drawn even when the window has not asked for that yet. Qt asks by a timer,
  /// and the frames here follow each other faster than it fires.
  bool drawsEveryFrame = true;
  int drawings = 0;

 private:
  void AfterFrame() override {
    if (drawsEveryFrame) {
      QEvent request(QEvent::UpdateRequest);
      QCoreApplication::sendEvent(Stage::Instance().window(), &request);
    }
    PlayTable::AfterFrame();
    if (frame_.isValid()) frames_.push_back(frame_.nsecsElapsed() / 1e6);
    frame_.start();
  }

  QObject scope_;
  QElapsedTimer frame_;
  std::vector<double> frames_;
};

void Dragging(benchmark::State& state) {
  FullTable table;
  const QPointF stops[] = {WorldRect(table.Find(table.Cell(0, 0))).center(),
                           WorldRect(table.Find(table.Cell(2, 0))).center(),
                           WorldRect(table.Find(table.Slot(5))).center(),
                           WorldRect(table.Find(table.Slot(0))).center()};
  table.Press(table.Slot(0));
  table.StartClock();
  for (auto _ : state) {
    for (const QPointF stop : stops) table.MoveTo(stop, 20);
  }
  table.Report(state);
}
BENCHMARK(Dragging)->Unit(benchmark::kMillisecond)->Iterations(10)->Apply(InRounds);

void VortexMove(benchmark::State& state) {
  FullTable table;
  // The vortex empties the board, as it does on any move that does not win the game.
  dto::DeltaGameState delta{.events = {dto::VortexActivatedDto{1, 0}, dto::BoardResetedDto{}}};
  for (int x = 0; x < 3; ++x) delta.pendingLetters.push_back(dto::LetterDto{"A", x, 0});
  for (int y : {1, 3, 5, 7}) delta.stolenLetters.push_back(dto::LetterDto{"B", 1, y});
  for (auto _ : state) {
    // The full board before the move is drawn untimed: it is not part of the move.
    table.StopClock();
    table.Redraw();
    table.Step();
    table.StartClock();
    table.animator().UpdateBoard(delta, 0);
    table.animator().UpdateBoardEvents(delta, true);
    table.animator().UpdateScore(delta, {{10, 3}, {20, 0}}, {{9, 2}, {5, 0}});
    table.rack().ChangeRackOwner(1, {}, &table.queue());
    table.Finish();
  }
  table.Report(state);
}
BENCHMARK(VortexMove)->Unit(benchmark::kMillisecond)->Iterations(5)->Apply(InRounds);

/// Every tile is replaced, and the frame that shows them is drawn.
void DrawWholeState(benchmark::State& state) {
  FullTable table;
  for (auto _ : state) {
    table.Redraw();
    table.Step();
  }
}
BENCHMARK(DrawWholeState)->Unit(benchmark::kMillisecond);

void Thinking(benchmark::State& state) {
  FullTable table;
  table.drawsEveryFrame = false;
  table.Advance(5);
  table.drawings = 0;
  for (auto _ : state) table.Step();
  state.counters["redraws"] = table.drawings;
}
BENCHMARK(Thinking)->Unit(benchmark::kMillisecond);

/// Counts the window's requests to be drawn again.
class UpdateRequests : public QObject {
 public:
  explicit UpdateRequests(QWindow* window) { window->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::UpdateRequest;
    return false;
  }

  int count = 0;
};

/// The whole game screen of a game against the computer, while the player thinks about a move.
void ThinkingOnTheGameScreen(benchmark::State& state) {
  App app({.scenario = "returning"});
  app.SignInAsGuest();
  StartGame(app);
  WaitForTurn(app);
  app.Advance(5);
  const UpdateRequests requests(Stage::Instance().window());
  app.SetDrawing(true);
  for (auto _ : state) app.Step();
  app.SetDrawing(false);
  int countdowns = app.Shows("moveTimer");
  for (const auto* countdown :
       GetComponentsInChildren<UiLocalizeCountdown>(TavlinAppRoot::Root()->CurrentView())) {
    countdowns += countdown->IsActiveAndEnabled();
  }
  state.counters["redraws"] = requests.count;
  state.counters["countdowns"] = countdowns;
}
BENCHMARK(ThinkingOnTheGameScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavlin::test
