/*
 * Moves values over game time. Start adds a shared State to the runner's list and wakes the frame
 * loop; in the routine phase the runner advances each tween, which turns elapsed time into eased
 * progress for `apply`. A null owner marks a tween as ended, whether its object is gone, it was
 * killed or it has finished. DropEnded then removes it from the list.
 */
#include "engine/animation/tween.h"

#include "engine/animation/interpolate.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace tavlin {

struct Tween::State {
  WeakRef<const QObject> owner;
  double duration = 0;
  std::function<void(double)> apply;
  QEasingCurve ease = QEasingCurve::OutQuad;
  /// Negative during the delay.
  double elapsed = 0;
  int loops = 1;
  bool yoyo = false;
  std::function<void()> on_complete;

  void Advance(double seconds) {
    elapsed += seconds;
    if (elapsed < 0) return;
    // Three loops of 0.2 seconds finish at 0.6, with a little slack for summed frame times. A
    // negative count never gets here unless the duration is 0.
    if (duration <= 0 || (loops > 0 && elapsed >= duration * loops - 1e-9)) return Finish();
    double runs = 0;
    // Elapsed 0.35 of duration 0.2 is 1.75: run 1, progress 0.75. With yoyo that odd run goes
    // backwards and eases 0.25 instead.
    const double progress = std::modf(elapsed / duration, &runs);
    const bool backwards = yoyo && std::fmod(runs, 2) == 1;
    apply(ease.valueForProgress(backwards ? 1 - progress : progress));
  }

  void Finish() {
    // Ended before the calls below, so that a Kill or Complete made inside them does not act on
    // this state again.
    owner = nullptr;
    // An even number of yoyo runs ends back at the start.
    apply(yoyo && loops % 2 == 0 ? 0 : 1);
    if (on_complete) on_complete();
  }
};

class Tween::Runner : public QObject {
 public:
  Runner() {
    FrameLoop::Instance().EveryFrame(Phase::kRoutines, this, [this] {
      // Iterates over a copy, because callbacks may start tweens or call KillAll, which both
      // change the list. Tweens started here first advance in the next pass.
      for (const auto& tween : std::vector(tweens)) {
        if (tween->owner) Log::Guarded([&] { tween->Advance(Time::DeltaTime()); });
      }
      DropEnded();
      if (!tweens.empty()) FrameLoop::Instance().Wake();
    });
  }

  void DropEnded() {
    std::erase_if(tweens, [](const auto& tween) { return !tween->owner; });
  }

  std::vector<std::shared_ptr<State>> tweens;
};

Tween Tween::Value(const QObject* owner, double from, double to, double seconds,
                   std::function<void(double)> set) {
  return Start(owner, seconds,
               [from, to, set = std::move(set)](double step) { set(std::lerp(from, to, step)); });
}

Tween Tween::Property(QObject* target, const char* name, QVariant to, double seconds) {
  return Start(target, seconds, [=, from = QVariant()](double step) mutable {
    if (!from.isValid()) from = target->property(name);
    target->setProperty(name, Interpolate(from, to, step));
  });
}

void Tween::KillAll(const QObject* owner) {
  auto& runner = Global<Runner>();
  for (const auto& tween : runner.tweens) {
    if (tween->owner == owner) tween->owner = nullptr;
  }
  runner.DropEnded();
}

Tween& Tween::SetEase(QEasingCurve ease) {
  return Configure([&](State& state) { state.ease = ease; });
}

Tween& Tween::SetDelay(double seconds) {
  return Configure([&](State& state) { state.elapsed = -seconds; });
}

Tween& Tween::SetLoops(int count, bool yoyo) {
  return Configure(
      [&](State& state) { std::tie(state.loops, state.yoyo) = std::pair(count, yoyo); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  return Configure([&](State& state) { state.on_complete = std::move(callback); });
}

void Tween::Kill() {
  Configure([](State& state) { state.owner = nullptr; });
  state_.reset();
}

void Tween::Complete() {
  // The handle is emptied first, since the completion callback may store a new tween in it.
  std::exchange(*this, {}).Configure([](State& state) { state.Finish(); });
}

Wait Tween::Finished() const {
  return Until([tween = *this] { return !tween.active(); });
}

Tween Tween::Start(const QObject* owner, double seconds, std::function<void(double)> apply) {
  Tween tween;
  tween.state_ = Global<Runner>().tweens.emplace_back(
      std::make_shared<State>(State{owner, seconds, std::move(apply)}));
  FrameLoop::Instance().Wake();
  return tween;
}

Tween& Tween::Configure(const std::function<void(State&)>& change) {
  if (const auto state = state_.lock(); state && state->owner) change(*state);
  return *this;
}

}  // namespace tavlin
