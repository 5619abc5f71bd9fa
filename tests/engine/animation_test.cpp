/*
 * Checks state machines, tweens and QML animations against game time, which the tests move on
 * through Ui. Scenes are QML text loaded with ui.Load. A test sets parameters or starts a tween,
 * advances the time, and then reads the item's properties or the machine's current state.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

constexpr char kMachine[] = R"(Box {
  id: root
  property string log
  color: "black"
  Animator {
    AnimState { name: "Idle"; tag: "FinishState" }
    AnimState {
      name: "Move"; when: "Launch"; duration: 1; next: "Idle"
      onEntered: root.log += "in "; onExited: root.log += "out "
      Track { property: "x"; keys: [[0.5, 100], [1, 0]] }
      Cue { at: 0.5; onReached: root.log += "half " }
    }
    AnimTransition { from: "Move"; to: "Move"; when: "Counter > 0 && !Tired"; exitTime: 1 }
    AnimLayer {
      AnimState { name: "Dark" }
      AnimState { name: "Light"; when: "Launch"; Track { property: "color"; keys: [[0, "white"]] } }
    }
  }
})";

TEST(Animator, PlaysClipsCuesAndTransitions) {
  Ui ui;
  SceneObject* item = ui.Load(kMachine);
  auto& animator = *GetComponent<Animator>(item);
  animator.SetInteger("Counter", 1);
  animator.SetTrigger("Launch");
  // Takes up the trigger without moving time, so the clip still stands at its start.
  animator.Evaluate(0);
  EXPECT_EQ(animator.CurrentState(0).name, "Move");
  EXPECT_EQ(ColorOf(item), QColor("white"));

  ui.Advance(0.25);
  EXPECT_NEAR(item->x(), 50, 1e-6);
  animator.SetSpeed(0);
  ui.Advance(1);
  EXPECT_NEAR(item->x(), 50, 1e-6);

  // At speed 2, half a second plays a full clip: from 0.25 through the end to 0.25 of the second
  // round. With Tired set, the next half second finishes that round and ends in "Idle", which
  // gives two rounds in the log.
  animator.SetSpeed(2);
  ui.Advance(0.5);
  animator.SetBool("Tired", true);
  ui.Advance(0.5);
  EXPECT_EQ(animator.CurrentState().tag, "FinishState");
  EXPECT_EQ(item->property("log"), "in half out in half out ");
  EXPECT_EQ(item->x(), 0);
}

TEST(Animator, AsksForFramesOnlyWhileItPlays) {
  Ui ui;
  auto& animator = *GetComponent<Animator>(ui.Load(kMachine));
  EXPECT_GT(ui.RestAfter(0.2), Sandbox::kFrame);
  animator.SetTrigger("Launch");
  EXPECT_EQ(ui.RestAfter(0.9), Sandbox::kFrame);
  EXPECT_EQ(animator.CurrentState().name, "Move");
  // 0.9 s and 0.3 s make 1.2 s, past the end of the 1 s clip. Counter is still 0, so "Move" does
  // not repeat.
  EXPECT_GT(ui.RestAfter(0.3), Sandbox::kFrame);
  EXPECT_EQ(animator.CurrentState().name, "Idle");
}

TEST(Animator, ScrubsWithoutCues) {
  Ui ui;
  SceneObject* item = ui.Load(kMachine);
  auto& animator = *GetComponent<Animator>(item);
  animator.Play("Move", 0, 0.1);
  // Jumps over the cue at 0.5 without logging "half", and does not enter "Move" a second time.
  animator.Play("Move", 0, 0.75);
  EXPECT_NEAR(item->x(), 50, 1e-6);
  ui.Advance(1);
  EXPECT_EQ(item->property("log"), "in out ");
}

// A machine that has stood still for many frames is not asked again until something changes, and
// that must not make it miss a parameter or a late exit time.
TEST(Animator, AStillMachineAnswersLaterParametersAndExitTimes) {
  Ui ui;
  SceneObject* item = ui.Load(R"(Box {
    Animator {
      AnimState { name: "Idle" }
      AnimState { name: "Wait"; duration: 0.5 }
      AnimState { name: "Done" }
      AnimTransition { from: "Idle"; to: "Wait"; when: "Step == 2 && Go" }
      AnimTransition { from: "Wait"; to: "Done"; exitTime: 3 }
    }
  })");
  auto& animator = *GetComponent<Animator>(item);
  ui.Advance(1);
  animator.SetInteger("Step", 2);
  ui.Advance(1);
  // Sets the value it already has. Without Go the condition is still not met.
  animator.SetInteger("Step", 2);
  ui.Advance(0.5);
  EXPECT_EQ(animator.CurrentState().name, "Idle");

  animator.SetTrigger("Go");
  ui.Advance(0.05);
  EXPECT_EQ(animator.CurrentState().name, "Wait");
  // The exit time counts in clip lengths: 3 times 0.5 s is 1.5 s. The machine still waits after
  // about 1.25 s and has left after 1.65 s.
  ui.Advance(1.2);
  EXPECT_EQ(animator.CurrentState().name, "Wait");
  ui.Advance(0.4);
  EXPECT_EQ(animator.CurrentState().name, "Done");
}

TEST(Tween, RunsOnInactiveObjectsAndEndsWithThem) {
  Ui ui;
  SceneObject* item = ui.Load("Item { visible: false }");
  int completed = 0;
  Tween::Property(item, "x", 100, 1).SetEase(QEasingCurve::Linear).SetDelay(0.5).OnComplete([&] {
    ++completed;
  });
  // Only 2 s of its 5 s have passed when the item is destroyed, so its callback must not run and
  // completed stays at 1.
  const Tween slow = Tween::Property(item, "y", 100, 5).OnComplete([&] { ++completed; });

  ui.Advance(1);
  // 0.5 s of delay and half of the 1 s run have passed, and the linear ease makes that half the
  // way.
  EXPECT_NEAR(item->x(), 50, 1e-6);
  ui.Advance(1);
  EXPECT_EQ(item->x(), 100);
  Destroy(item);
  ui.Advance(5);
  EXPECT_FALSE(slow.active());
  EXPECT_EQ(completed, 1);
}

TEST(QmlAnimation, FollowsGameTime) {
  Ui ui;
  const SceneObject* item = ui.Load("Item { NumberAnimation on x { to: 600; duration: 60000 } }");
  ui.Advance(30);
  // 600 in 60 s is 10 for each second, so 30 s give 300. The tolerance of 2 equals 0.2 s of
  // movement.
  EXPECT_NEAR(item->x(), 300, 2);
}

}  // namespace
}  // namespace tavlin::test
