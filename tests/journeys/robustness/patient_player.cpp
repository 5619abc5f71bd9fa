/*
 * Plays through the app by looping over a short look at the screen and one reaction to it until a
 * goal is reached. ActUntil runs that loop; Act answers popups before it goes by the level, and
 * Move lays a word and compares board, rack and scores with the server's copy. Move also stores
 * the game's id, which the check for a finished game needs, and its version, whose growth is the
 * loop's one sign of progress.
 */
#include "journeys/robustness/patient_player.h"

#include <gtest/gtest.h>

#include "foundation/model/app_context.h"
#include "home/launcher/game_launcher_service.h"
#include "journeys/robustness/probes.h"
#include "protocol/pruvel_helper.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

constexpr double kGlance = 0.5;
constexpr double kCoarseFrame = 0.1;
/// Seconds without progress before a relaunch: longer than the data services wait to try again.
constexpr double kPatience = 40;
constexpr int kMostRelaunches = 3;

}  // namespace

void PatientPlayer::FinishAGame() {
  // The order of the tests matters: GameOnServer dereferences game_id_, which stays empty until
  // the first move.
  ActUntil("finish the game",
           [this] { return IsHome() && game_id_ && IsFinished(*GameOnServer()); });
}

void PatientPlayer::AgreeOnCoins() {
  ActUntil("see the server's coins", [this] {
    return IsHome() && app_.Text("coins").remove(',') == ToText(CoinsOnServer(app_));
  });
}

void PatientPlayer::ActUntil(const char* goal, const std::function<bool()>& reached) {
  int relaunches = 0;
  // The clock restarts after progress or a relaunch. Quitting counts like 40 seconds without
  // progress: three such stops in a row bring a relaunch each, and the fourth throws.
  for (double since = app_.clock().Elapsed(); !reached();) {
    const int version = version_;
    Act();
    if (version_ > version) {
      relaunches = 0;
    } else if (!app_.HasQuit() && app_.clock().Elapsed() - since < kPatience) {
      continue;
    } else if (++relaunches <= kMostRelaunches) {
      Log::Info("[PatientPlayer] Relaunching from {0}", app_.Level());
      app_.Relaunch();
    } else {
      throw Error(Format("Could not {0}. Level \"{1}\" with popup \"{2}\" says:\n{3}", goal,
                         app_.Level(), app_.PopupKey(), app_.Text()));
    }
    since = app_.clock().Elapsed();
  }
}

void PatientPlayer::Act() {
  app_.Advance(kGlance, kCoarseFrame);
  OutwaitSpinner(app_);
  if (AnswerInterruption()) return;

  const QString level = app_.Level();
  if (level == "Login") {
    ClickAny({"guest"});
  } else if (level == "Home") {
    EnterGame();
  } else if (level == "EndOfGame") {
    ClickAny({"continue", "close"});
  } else if (AwaitsMove(app_)) {
    Move();
  }
}

bool PatientPlayer::AnswerInterruption() {
  if (ClickAny({"closeAd", "retry", "stayGuest", "valid"})) return true;
  if (app_.PopupKey().isEmpty()) return false;
  // It may still be opening.
  app_.Advance(kGlance, kCoarseFrame);
  // A popup that closed by itself during the wait gets no Back, which would otherwise hit the
  // screen below.
  if (!ClickAny({"retry", "stayGuest", "valid"}) && !app_.PopupKey().isEmpty()) app_.Back();
  return true;
}

bool PatientPlayer::ClickAny(const QStringList& names) {
  for (const QString& name : names) {
    // The names are tried in order, so the first reachable one wins and gets the only click.
    if (SceneObject* control = app_.Find(name); IsReachable(control)) {
      app_.Click(CentreOf(control));
      return true;
    }
  }
  return false;
}

void PatientPlayer::EnterGame() {
  GameLauncherService& launcher = GameLauncherService::Instance();
  if (game_id_) {
    // With a finished game nothing is started, so AgreeOnCoins simply waits at home until the
    // patience runs out.
    if (!IsFinished(*GameOnServer())) launcher.LoadGameAndStart(*game_id_);
  } else if (app_.Shows("startTutorial")) {
    ClickAny({"startTutorial"});
  } else {
    launcher.CreateGameAndStart(GameType::REMOTE_AI, {}, {});
  }
}

void PatientPlayer::Move() {
  if (ClickAny({"takeBack"})) return;
  game_id_ = CurrentGame()->info->id;
  const int version = CurrentGame()->newState->version;
  // Never lowered, so an older position shown after a relaunch does not pass for progress.
  version_ = std::max(version_, version);

  // After a lost reply the screen is behind, and the move is simply tried again.
  if (const auto game = GameOnServer(); game->newState->version == version) {
    const server::Position real = ServerPosition(*game);
    EXPECT_EQ(ShownPosition().board.Text(), real.board.Text());
    EXPECT_EQ(ShownPosition().rack, real.rack);
    EXPECT_EQ(app_.Text("playerPanel/score"), ToText(real.scores[0]));
    EXPECT_EQ(app_.Text("opponentPanel/score"), ToText(real.scores[1]));
  }

  if (const auto moves = LegalMoves(); moves.empty()) {
    ClickAny({"skip"});
  } else if (TryToLay(app_, moves.front().tiles)) {
    // After a failed drag nothing is played; a later pass can clear the board through takeBack.
    ClickAny({"playWord"});
  }
}

dto::Ref<GameData> PatientPlayer::GameOnServer() {
  const QString query = Format("/rest/game/load2?playerId={0}&gameId={1}",
                               AppContext::Instance().LocalPlayerId(), *game_id_);
  return PruvelHelper::deserialize<GameData>(app_.Get(query).body);
}

}  // namespace tavlin::test
