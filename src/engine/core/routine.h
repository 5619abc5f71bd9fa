#pragma once

#include <QObject>

#include <coroutine>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/frame_loop.h"

namespace tavlin {

namespace detail {
struct RunningRoutine;
}

/// Work that is spread over frames: a coroutine that awaits `NextFrame`, `Seconds`, a `Completion`
/// or another routine. It does nothing until it is started or awaited. Take parameters by value,
/// and write it as a function rather than as a capturing lambda: it outlives its caller's frame.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle ended) noexcept {
        return ended.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().running = caller.promise().running;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend struct detail::RunningRoutine;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Refers to a started routine without keeping it running or alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine)
      : routine_(std::move(routine)) {}

  bool running() const;
  /// A routine that stops itself goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::RunningRoutine> routine_;
};

/// Runs `routine` to its first wait at once, and on from there for as long as `owner` lives. An
/// exception is logged and ends it.
RoutineHandle StartRoutine(const QObject* owner, Routine routine);
void StopRoutines(const QObject* owner);

/// Calls `action` once after `seconds` of game time, in a later frame at the earliest.
RoutineHandle CallAfter(const QObject* owner, double seconds, std::function<void()> action);

/// What a routine waits for: a condition that is tested in one phase of each frame. A condition
/// that only time or a wake can fulfil says, by `seconds_left`, how long the frame loop may rest
/// meanwhile (infinity: until it is woken); any other keeps it ticking at the full rate.
class [[nodiscard]] Wait : public std::suspend_always {
 public:
  Wait(Phase phase, std::function<bool()> is_over, std::function<double()> seconds_left = {})
      : phase_(phase), is_over_(std::move(is_over)), seconds_left_(std::move(seconds_left)) {}
  void await_suspend(Routine::Handle waiting);

 private:
  Phase phase_;
  std::function<bool()> is_over_;
  std::function<double()> seconds_left_;
};

Wait NextFrame();
Wait Frames(int count);
Wait Seconds(double game_seconds);
Wait RealSeconds(double real_seconds);
Wait EndOfFrame();
/// Waits for the first later frame in which `condition` holds.
Wait Until(std::function<bool()> condition);

/// Lets a routine await a callback: hand a copy to the request, then `co_await` it for the value.
/// The frame loop may rest meanwhile: the callback wakes it.
template <typename T>
class Completion {
 public:
  void operator()(T value) const {
    *value_ = std::move(value);
    FrameLoop::Instance().Wake();
  }

  bool await_ready() const { return value_->has_value(); }
  void await_suspend(Routine::Handle waiting) const {
    Wait(
        Phase::kRoutines,
        [value = value_, frame = FrameLoop::Instance().frame_count()] {
          return FrameLoop::Instance().frame_count() > frame && value->has_value();
        },
        [] { return std::numeric_limits<double>::infinity(); })
        .await_suspend(waiting);
  }
  T await_resume() const { return std::move(**value_); }

 private:
  std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace tavlin
