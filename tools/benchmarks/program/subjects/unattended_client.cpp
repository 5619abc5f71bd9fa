// The real client on the real clock, which opens a game by itself and reports what that costs.
// Usage: unattended_client DATA_DIR [SERVER]. With a server it only signs in.

#include <QGuiApplication>
#include <QQuickWindow>

#include <ctime>

#include "accounts/auth/auth_service.h"
#include "app/launch.h"
#include "app/options.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/scene/stage.h"
#include "home/launcher/game_launcher_service.h"
#include "shell/app_root/tavlin_app_root.h"
#include "tools/benchmarks/program/subjects/figures.h"

namespace tavlin {
namespace {

// The right view alone is not enough: the splash must be gone and the canvas must take input. The
// lambda runs after this function has returned, so it holds its own copy of `level`.
Wait UntilUsable(const QString& level) {
  return Until([level] {
    const SceneObject* view = TavlinAppRoot::Root()->CurrentView();
    return view && view->objectName() == level && !FindWithTag("Splash") &&
           BlocksRaycasts(FindWithTag("Canvas"));
  });
}

// `name` is kept as a bare pointer across the waits, so pass a string literal.
Routine MeasureIdle(const char* name) {
  constexpr double kSeconds = 5;
  // Leaves out the work that still follows the opening of a view.
  co_await RealSeconds(4);
  const std::clock_t start = std::clock();
  co_await RealSeconds(kSeconds);
  // `std::clock` counts the CPU time of the whole process: 0.25 s of it in 5 s gives 5 percent,
  // and several busy threads can exceed 100.
  Report(name, 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kSeconds);
}

Routine SignIn() {
  co_await UntilUsable("Login");
  ServiceRepository::GetService<AuthService>()->LoginToGuest();
  co_await UntilUsable("Home");
  FrameLoop::Instance().Quit();
}

// Waits for the home screen without signing in, so it needs a data folder on which `SignIn` has
// run.
Routine Visit() {
  co_await UntilUsable("Home");
  Report("home");
  co_await MeasureIdle("idle_home");
  GameLauncherService::Instance().CreateGameAndStart(GameType::REMOTE_AI, {}, {});
  co_await UntilUsable("Gameboard");
  co_await MeasureIdle("idle_board");
  // Read last, so that the peak covers the home screen and the game.
  Report("peak_memory", Megabytes("VmHWM"));
  FrameLoop::Instance().Quit();
}

}  // namespace
}  // namespace tavlin

int main(int argc, char** argv) {
  using namespace tavlin;
  const QGuiApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const Options options{.server = arguments.value(2), .data_dir = arguments.value(1)};
  Launch(options);

  Stage& stage = Stage::Instance();
  // Connected before the window is shown, or the first frame could be missed.
  QObject::connect(
      stage.window(), &QQuickWindow::afterRendering, &stage, [] { Report("first_frame"); },
      Qt::SingleShotConnection);
  stage.Show({450, 800});
  StartRoutine(&stage, options.server.isEmpty() ? Visit() : SignIn());
  stage.Run();
  ResetProcess();
}
