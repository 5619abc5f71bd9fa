/*
 * Queues animation steps in a manager, launches them and compares a timeline of names and whole
 * seconds. A step notes its name when its running state is entered, and the manager's final
 * callback notes the end. The seconds count from a start time that has to be set before launching,
 * unless the test begins at time zero. The last test stands apart and checks when a closed panel
 * is deactivated.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "shell/sequencer/anim_behavior.h"
#include "shell/sequencer/anim_manager_behavior.h"
#include "shell/sequencer/animation_components.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

/// Steps of one second each, and the whole seconds at which things happened.
struct Sequencer : testing::Test, Ui {
  AnimBehavior* Add(const QString& name, bool exclusive) {
    SceneObject* item = Load(R"(Item { AnimBehavior {} Animator {
      AnimState { name: "Idle"; tag: "FinishState" }
      AnimState { name: "Run"; when: "Launch"; duration: 1; next: "Idle" }
    } })");
    // "Run" must stay the last state in the scene text, since the last one found is the one whose
    // entry marks the start of the step.
    QObject::connect(item->findChildren<AnimState*>().last(), &AnimState::entered, Note(name));
    auto* anim = GetComponent<AnimBehavior>(item);
    anim->exclusive = exclusive;
    anim->AddLaunchTrigger();
    manager->AddAnim(anim);
    return anim;
  }

  std::function<void()> Note(const QString& name) {
    // Rounding hides the few frames that pass between the end of one step and the start of the
    // next.
    return [this, name] { timeline << name + QString::number(qRound(Time::GameTime() - start)); };
  }

  AnimManagerBehavior* manager = AddComponent<AnimManagerBehavior>(CreateObject("Manager"));
  QStringList timeline;
  double start = 0;
};

TEST_F(Sequencer, StartsStepsTogetherOrInTurn) {
  // Capitals are exclusive, "|" is a barrier and "!" a callback.
  const std::pair<QString, const char*> kCases[] = {
      {"abc", "a0 b0 c0 end1"}, {"Ab", "A0 b1 end2"},     {"a|b", "a0 b1 end2"},
      {"a!b", "a0 !0 b1 end2"}, {"|a||B|", "a0 B1 end2"}, {"", "end0"},
  };
  // Steps that are not exclusive run together, so "abc" ends after one second, while "Ab" needs
  // two because A runs alone. Barriers at the ends or doubled add no waiting: "|a||B|" runs like
  // "a|b". The manager is used again for the next case, so a launch must leave its queue empty.
  for (const auto& [steps, expected] : kCases) {
    for (const QChar step : steps) {
      if (step == '|') manager->AddTemporization();
      if (step == '!') manager->AddCallback(Note("!"));
      if (step.isLetter()) Add(step, step.isUpper());
    }
    start = Time::GameTime();
    manager->LaunchAnim(Note("end"));
    Advance(3);
    EXPECT_EQ(std::exchange(timeline, {}).join(' '), expected) << steps;
  }
}

TEST_F(Sequencer, FollowsTheSpeedFactor) {
  Add("a", true);
  manager->SetSpeedFactor(2);
  // The delay of 2 passes in one second at double speed, so the step starts at 1. By 1.1 it has
  // done 0.2 of its length, then it stands still until 6.1. The other 0.8 at normal speed ends at
  // 6.9, noted as 7.
  manager->LaunchAnim(Note("end"), 2);
  Advance(1.1);
  manager->SetSpeedFactor(0);
  Advance(5);
  manager->SetSpeedFactor(1);
  Advance(2);
  EXPECT_EQ(timeline.join(' '), "a1 end7");
}

TEST_F(Sequencer, GoesOnWhenAStepIsDestroyed) {
  const AnimBehavior* first = Add("a", true);
  Add("b", true);
  manager->LaunchAnim(Note("end"));
  // The first step has started but not finished. The second must take its place at once instead of
  // waiting for an end that will not come.
  Destroy(first->object());
  Advance(2);
  EXPECT_EQ(timeline.join(' '), "a0 b0 end1");
}

TEST(AnimableActivation, DeactivatesAClosedPanelUnlessItWasReopened) {
  Ui ui;
  SceneObject* root = ui.Load(R"(Item { AnimableActivationComponent { initiallyOpen: panel }
    Item { objectName: "panel"; Animator { id: panel
      AnimState { name: "Closed" }
      AnimState { name: "Open"; when: "Open" }
      AnimState { name: "Closing"; duration: 0.3; next: "Closed" }
      AnimTransition { from: "Open"; to: "Closing"; when: "!Open" }
    } }
  })");
  auto* panels = GetComponent<AnimableActivationComponent>(root);
  auto* panel = GetComponentInChildren<Animator>(root);
  ui.Step();
  panels->CloseCurrent();
  ui.Advance(0.1);
  // Closing takes 0.3 seconds, so after 0.1 the panel is still on its way. Opening it now has to
  // call off the deactivation, which the full second of waiting would otherwise bring to light.
  panels->OpenPanel(panel);
  ui.Advance(1);
  EXPECT_TRUE(ui.Shows("panel"));
  panels->CloseCurrent();
  ui.Advance(0.5);
  EXPECT_FALSE(ui.Shows("panel"));
}

}  // namespace
}  // namespace tavlin::test
