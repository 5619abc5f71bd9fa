// The whole program: its start, memory and idle load beside a bare Qt Quick window, and its memory
// over many games.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "foundation/preferences/user_preference_utils.h"
#include "local_server/game_server.h"
#include "local_server/http_front.h"
#include "shell/popups/svc_popup.h"
#include "support/game_steps.h"
#include "tools/benchmarks/program/subjects/figures.h"
#include "tools/benchmarks/rounds.h"

namespace tavlin::test {
namespace {

struct Figure {
  double value;
  double after_ms;
};

QHash<QString, Figure> Run(const QString& subject, const QStringList& arguments = {}) {
  QProcess process;
  process.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer since_launch;
  since_launch.start();
  process.start(QCoreApplication::applicationDirPath() + '/' + subject, arguments);

  QHash<QString, Figure> figures;
  while (process.waitForReadyRead()) {
    while (process.canReadLine()) {
      const QStringList words = QString(process.readLine()).split(' ');
      figures[words[0]] = {words.value(1).toDouble(), since_launch.nsecsElapsed() / 1e6};
    }
  }
  process.waitForFinished();
  if (process.exitStatus() != QProcess::NormalExit) throw Error(subject + " did not end well");
  return figures;
}

/// Each repetition is one round: the bare window, then the client, so that both meet the same load.
/// Every round signs in afresh, since the server allows a player only a few games against it.
void BesideABareWindow(benchmark::State& state) {
  const QTemporaryDir folder;
  {
    server::GameServer server({.data_folder = folder.filePath("server"), .scenario = "full-list"});
    const server::HttpFront front(server);
    Run("unattended_client", {folder.path(), front.Url()});
  }
  Run("bare_window");

  for (auto _ : state) {
    const auto bare = Run("bare_window");
    const auto game = Run("unattended_client", {folder.path()});
    state.counters = {
        {"first_frame_ms", game["first_frame"].after_ms},
        {"first_frame_ratio", game["first_frame"].after_ms / bare["first_frame"].after_ms},
        {"home_usable_ms", game["home"].after_ms},
        {"peak_memory_mb", game["peak_memory"].value},
        {"peak_memory_ratio", game["peak_memory"].value / bare["peak_memory"].value},
        {"idle_home_percent", game["idle_home"].value},
        {"idle_board_percent", game["idle_board"].value},
    };
  }
}
BENCHMARK(BesideABareWindow)->Unit(benchmark::kSecond)->Iterations(1)->Apply(InRounds);

void FiftyGames(benchmark::State& state) {
  App app({.scenario = "high-level"});
  app.SignInAsGuest();
  UserPreferenceUtils::SetNameAsked();
  const auto play = [&app](int games) {
    for (int game = 0; game < games; ++game) {
      StartGame(app);
      PlayToEnd(app);
      app.Screenshot("finished");
      app.Advance(10);
      SvcPopup::Instance().CloseAllPopupImmediatly();
      // What the harness records is not the game's memory.
      app.ClearLog();
      app.http().ClearRequests();
    }
    return Megabytes("VmRSS");
  };
  for (auto _ : state) {
    const double after_five = play(5);
    state.counters = {{"after_5_mb", after_five}, {"after_50_ratio", play(45) / after_five}};
  }
}
BENCHMARK(FiftyGames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tavlin::test
