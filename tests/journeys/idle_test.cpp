#include <gmock/gmock.h>

#include <QQuickWindow>

#include <thread>

#include "engine/scene/stage.h"
#include "support/game_steps.h"
#include "support/home_steps.h"

namespace tavlin::test {
namespace {

/// Lets the window draw as it does for a player, and counts what it draws. The pause in each
/// frame gives the window's own update timer its chance.
int FramesDrawnIn(App& app, double seconds) {
  int drawn = 0;
  const QObject scope;
  QObject::connect(Stage::Instance().window(), &QQuickWindow::afterRendering, &scope,
                   [&] { ++drawn; });
  app.SetDrawing(true);
  for (double played = 0; played < seconds; played += App::kFrame) {
    app.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  app.SetDrawing(false);
  return drawn;
}

// The fixed step and the services' timers run once a second, so three seconds see them all. Of
// countdowns, these screens show only the league's, which changes once an hour.
TEST(Idle, AScreenAtRestIsNotDrawnAgain) {
  App app;
  ArriveHome(app);
  for (const char* screen : {"Home", "Gameboard"}) {
    if (app.Level() != screen) StartGame(app);
    app.Settle();
    app.Advance(1);
    Stage::Instance().window()->update();
    EXPECT_GT(FramesDrawnIn(app, 0.2), 0) << screen;
    EXPECT_EQ(FramesDrawnIn(app, 3), 0) << screen;
  }
}

}  // namespace
}  // namespace tavlin::test
