// Random input on every screen. TAVLIN_EVENTS sets the number of events from each start, and
// TAVLIN_SEED chooses other ones.

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "engine/input/handlers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "journeys/robustness/probes.h"
#include "support/account_steps.h"
#include "support/bet_steps.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/league_steps.h"

namespace tavlin::test {
namespace {

/// Does at random what a hand can do, mostly to real controls, and rarely waits for the result.
class Monkey {
 public:
  // The seed fixes the dice, so a failing run can be repeated with the same TAVLIN_SEED.
  Monkey(App& app, quint32 seed) : app_(app), dice_(seed) {}

  void Act() {
    // The limits add up: 58 in 100 are clicks, 14 drags, 4 interrupted drags, 8 words, 2 wheel
    // turns, 2 typing, 3 held replies and 9 interruptions. A roll of 85, for one, turns the wheel.
    const int roll = dice_.bounded(100);
    if (roll < 58) {
      app_.Click(Aim());
    } else if (roll < 72) {
      app_.Drag(Aim(), Aim(), dice_.bounded(1, 5));
    } else if (roll < 76) {
      InterruptDrag();
    } else if (roll < 84) {
      PlayWord();
    } else if (roll < 86) {
      app_.Wheel(Aim(), dice_.bounded(-9, 10));
    } else if (roll < 88) {
      app_.Type(Pick<QString>({"Ada", " ", "<b>&{0}%1", "é😀", "12345678"}));
      app_.Key(Pick({Qt::Key_Return, Qt::Key_Backspace}));
    } else if (roll < 91) {
      // Replies then arrive on whatever screen has come since.
      app_.http().Hold("");
    } else {
      Interrupt();
    }
    // Two of the seven choices are 0, so the next event can come before a single frame has run.
    app_.Step(Pick({0, 0, 1, 2, 4, 4, 10}), 0.1);
    if (dice_.bounded(4) == 0) app_.http().Release("");
    // The next event needs a running app, and this one may have ended it.
    if (app_.HasQuit()) app_.Relaunch();
  }

 private:
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    // The bound is exclusive, so the index stays inside the list, which must not be empty.
    return choices.begin()[dice_.bounded(static_cast<int>(choices.size()))];
  }

  /// A control that can be reached or, now and then, any point. Controls of one name count as one,
  /// or the cells of the board would get nearly every press.
  QPointF Aim() {
    SceneObject* canvas = Stage::Instance().canvas();
    QMap<QString, QList<SceneObject*>> by_name;
    for (SceneObject* object : Subtree(canvas)) {
      if (detail::Handles<IPressHandler>(object) || detail::Handles<IDragHandler>(object)) {
        // With digits removed, "tile3" and "tile12" both fall under "tile". The map keeps its keys
        // sorted, so the same dice pick the same kind again.
        by_name[object->objectName().remove(digits_)] << object;
      }
    }
    QList<QList<SceneObject*>> kinds = by_name.values();
    // Nine times in ten it aims at a control. Each kind is taken out once tried, with one control
    // of it, so the loop ends even when nothing can be reached, and any point is used then.
    for (const bool aims = dice_.bounded(10) > 0; aims && !kinds.isEmpty();) {
      const QList<SceneObject*> kind = kinds.takeAt(dice_.bounded(kinds.size()));
      SceneObject* control = kind[dice_.bounded(kind.size())];
      if (IsReachable(control)) return CentreOf(control);
    }
    const QRectF area = WorldRect(canvas);
    return area.topLeft() + QPointF{dice_.bounded(area.width()), dice_.bounded(area.height())};
  }

  void Interrupt() {
    if (dice_.bounded(3) > 0) return app_.Back();
    app_.Pause();
    app_.Resume(Pick({0, 5, 90, 4000, 90'000}));
  }

  // The interruption comes between press and release, so the drag ends on whatever the screen has
  // become.
  void InterruptDrag() {
    app_.Press(Aim());
    app_.MoveTo(Aim(), 2);
    Interrupt();
    app_.Step(dice_.bounded(10), 0.1);
    app_.MoveTo(Aim());
    app_.Release();
  }

  /// Chance alone would never get a game to its end.
  void PlayWord() {
    if (!AwaitsMove(app_)) return app_.Click(Aim());
    const std::vector<server::Move> moves = LegalMoves();
    // Tiles laid before a failed drag stay on the board for later events to deal with.
    if (moves.empty() || !TryToLay(app_, moves.front().tiles)) return;
    if (SceneObject* play = app_.Find("playWord")) app_.Click(CentreOf(play));
  }

  App& app_;
  QRandomGenerator dice_;
  const QRegularExpression digits_{R"(\d)"};
};

struct Start {
  const char* name;
  const char* scenario;
  void (*arrive)(App&);
};

// The steps are template arguments, so each list of them makes a plain function that fits
// Start::arrive. They run from left to right after the arrival; FromHome<> only arrives.
template <auto... steps>
void FromHome(App& app) {
  ArriveHomeUndisturbed(app);
  (steps(app), ...);
}

const Start kStarts[] = {
    {"FirstLaunch", "", [](App&) {}},
    {"Prompts", "full-list,come-back,league-promotion,crazy-time", ArriveHome},
    {"Home", "full-list,high-level", FromHome<>},
    {"Settings", "full-list,recovery", FromHome<OpenSettings>},
    {"Profile", "high-level,cup-won", FromHome<OpenOwnProfile>},
    {"NewGame", "full-list,flash-bet", FromHome<[](App& app) { OpenNewGame(app); }>},
    {"Shop", "empty-purse", FromHome<[](App& app) { app.Click("coins"); }>},
    {"Leagues", "high-level,cup", FromHome<[](App& app) { app.Click("cupBanner"); }>},
    {"Game", "full-list,free-help", FromHome<[](App& app) { OpenGame(app); }>},
    {"MatchPoint", "match-point,level-up", FromHome<[](App& app) { OpenGame(app); }>},
    {"PassAndPlay", "returning",
     FromHome<[](App& app) { StartGame(app, GameType::PASS_AND_PLAY); }>},
    {"EndOfGame", "full-list", FromHome<[](App& app) {
       OpenGameFromList(app, GameAgainst("Edda")->id);
       app.WaitForLevel("EndOfGame", 60);
     }>},
};

class RandomInput : public testing::TestWithParam<Start> {};

TEST_P(RandomInput, NeverBreaksTheAppOrLeavesItBehindASpinner) {
  constexpr int kEventsBetweenChecks = 50;
  const int seed = Knob("TAVLIN_SEED", 1);
  const int events = Knob("TAVLIN_EVENTS", 200);
  App app({.scenario = GetParam().scenario, .seed = seed});
  GetParam().arrive(app);

  // The checksum of the name gives each start its own sequence under one seed.
  Monkey monkey(app, seed + qChecksum(GetParam().name));
  // Stops at the first failure, so the trace names the event that caused it.
  for (int event = 1; event <= events && !HasFailure(); ++event) {
    SCOPED_TRACE(Format("Event {0}, on {1} {2}", event, app.Level(), app.PopupKey()).toStdString());
    monkey.Act();
    // With 200 events the checks come after 50, 100, 150 and 200. A number that is no multiple of
    // 50 ends without a last check.
    if (event % kEventsBetweenChecks != 0) continue;
    // Replies still held would keep a spinner up and fail the check for no fault of the app.
    app.http().Release("");
    OutwaitSpinner(app);
  }
}

INSTANTIATE_TEST_SUITE_P(From, RandomInput, testing::ValuesIn(kStarts),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tavlin::test
