// A process that plays on a real data folder is killed at random moments. TAVLIN_KILLS sets how
// often, and TAVLIN_SEED chooses other moments.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>

#include <iostream>

#include "app/launch.h"
#include "app/options.h"
#include "engine/core/wiring.h"
#include "foundation/model/app_context.h"
#include "journeys/robustness/probes.h"
#include "support/game_steps.h"
#include "support/league_steps.h"

namespace tavlin::test {
namespace {

/// Set for the process that is to be killed: its data folder, and the game to go on with.
constexpr auto kFolderVariable = "TAVLIN_VICTIM_FOLDER";
constexpr auto kGameVariable = "TAVLIN_VICTIM_GAME";
constexpr auto kReportTag = "acknowledged";

/// What the server has confirmed to the client; zero for what it has not.
struct Acknowledged {
  static Acknowledged Now() {
    const GameData& game = CurrentGame().OrEmpty();
    return {AppContext::Instance().LocalPlayerId(), game.info.OrEmpty().id,
            game.newState.OrEmpty().version};
  }
  bool operator==(const Acknowledged&) const = default;

  qint64 account = 0;
  qint64 game = 0;
  int version = 0;
};

/// The app as a player runs it: real files, real HTTP, and the server inside it.
class RealApp : public App {
 public:
  explicit RealApp(const QString& data_folder) {
    ResetGlobals();
    // That server goes by the system's clock.
    clock().Advance((SystemClock().UnixMicroseconds() - clock().UnixMicroseconds()) / 1e6);
    OpenWindow();
    Launch({.data_dir = data_folder});
  }

 protected:
  void AfterFrame() override {
    App::AfterFrame();
    // Else the frames would use up every wait before a reply can come.
    if (Wiring::Get<IHttpClient>().IsBusy()) std::this_thread::sleep_for(kRealFrame);
  }

 private:
  static constexpr std::chrono::duration<double> kRealFrame{kFrame};
};

/// Prints a line in each frame in which the server has confirmed something.
class Victim final : public RealApp {
 public:
  using RealApp::RealApp;

  void Play(qint64 game_id) {
    ASSERT_TRUE(AdvanceUntil([this] { return Level() == "Login" || Level() == "Home"; }));
    if (Level() == "Login") SignInAsGuest();
    DismissPopups(*this);
    game_id ? OpenGame(*this, game_id) : StartGame(*this, GameType::PASS_AND_PLAY);
    PlayToEnd(*this);
    WaitForLevel("EndOfGame", 60);
  }

 private:
  void AfterFrame() override {
    RealApp::AfterFrame();
    if (Level().isEmpty()) return;
    const Acknowledged now = Acknowledged::Now();
    if (std::exchange(reported_, now) == now) return;
    std::cout << kReportTag << ' ' << now.account << ' ' << now.game << ' ' << now.version
              << std::endl;
  }

  Acknowledged reported_;
};

/// Runs this test as the victim, kills it that long after that many reports, and returns its last.
Acknowledged RunAndKill(const QString& folder, qint64 game_id, int reports, int milliseconds) {
  constexpr int kLongestSilence = 120'000;
  // The victim gets no chance to clear its own away.
  const QTemporaryDir temporary_files;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TMPDIR", temporary_files.path());
  environment.insert(kFolderVariable, folder);
  environment.insert(kGameVariable, ToText(game_id));

  QProcess victim;
  victim.setProcessEnvironment(environment);
  victim.setProcessChannelMode(QProcess::MergedChannels);
  victim.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KilledProcess.*"});
  QByteArray output;
  while (output.count(kReportTag) < reports && victim.waitForReadyRead(kLongestSilence)) {
    output += victim.readAll();
  }
  if (victim.state() == QProcess::NotRunning || victim.waitForFinished(milliseconds)) {
    EXPECT_TRUE(victim.exitStatus() == QProcess::NormalExit && victim.exitCode() == 0)
        << (output + victim.readAll()).toStdString();
  }
  victim.kill();
  victim.waitForFinished();
  output += victim.readAll();

  Acknowledged last;
  if (const qsizetype at = output.lastIndexOf(kReportTag); at >= 0) {
    QTextStream(output.sliced(at + qstrlen(kReportTag))) >> last.account >> last.game >>
        last.version;
  }
  return last;
}

/// Returns the game to go on with, if there is one.
qint64 RelaunchAndExpect(const QString& folder, const Acknowledged& expected) {
  RealApp app(folder);
  app.WaitForLevel("Home");
  EXPECT_EQ(Acknowledged::Now().account, expected.account);
  if (!expected.game) return 0;

  DismissPopups(app);
  OpenGame(app, expected.game);
  // The server may also have kept a move whose reply never arrived.
  EXPECT_GE(Acknowledged::Now().version, expected.version);
  if (IsFinished(*CurrentGame())) return 0;
  EXPECT_EQ(ShownPosition().board.Text(), ServerPosition().board.Text());
  return expected.game;
}

TEST(KilledProcess, EachRelaunchFindsTheSameAccountAndEveryAcknowledgedMove) {
  if (qEnvironmentVariableIsSet(kFolderVariable)) {
    return Victim(qEnvironmentVariable(kFolderVariable))
        .Play(qEnvironmentVariable(kGameVariable).toLongLong());
  }

  constexpr int kKillsPerFolder = 10;
  QRandomGenerator dice(Knob("TAVLIN_SEED", 1));
  std::optional<QTemporaryDir> folder;
  qint64 account = 0;
  qint64 game_id = 0;
  for (int kill = 0; kill < Knob("TAVLIN_KILLS", 4) && !HasFailure(); ++kill) {
    SCOPED_TRACE(kill);
    // A new account is at its most fragile in the moment of its first sign-in.
    const bool is_first = kill % kKillsPerFolder == 0;
    if (is_first) folder.emplace();
    const Acknowledged last =
        is_first ? RunAndKill(folder->path(), 0, 1, 0)
                 : RunAndKill(folder->path(), game_id, dice.bounded(1, 5), dice.bounded(400));
    if (is_first) account = last.account;
    EXPECT_EQ(last.account, account);
    game_id = RelaunchAndExpect(folder->path(), last);
  }
}

}  // namespace
}  // namespace tavlin::test
