#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/streams/stream.h"

namespace tavlin {

/// What a subject hands to a subscriber that comes late. Its end is always handed over.
enum class Replay { kNothing, kLastValue };

/// A stream that is pushed into. A value reaches those who are subscribed at that moment, in the
/// order in which they came. Copies are the same subject. Main thread only.
template <typename T>
class Subject : public Stream<T> {
 public:
  Subject() : Subject(Replay::kNothing) {}
  explicit Subject(Replay replay) : Subject(std::make_shared<State>(State{replay})) {}

  void OnNext(const T& value) const {
    if (state_->ended) return;
    if (state_->replay == Replay::kLastValue) state_->last = value;
    const auto delivery = state_->observers;
    for (const auto& observer : delivery) observer.OnNext(value);
  }
  void OnError(std::exception_ptr error) const { End(std::move(error)); }
  void OnCompleted() const { End(nullptr); }

  /// Feeds this subject from `source` until the result is disposed.
  Subscription Connect(const Stream<T>& source) const {
    return source.Subscribe(Observer<T>([self = *this](const T& value) { self.OnNext(value); },
                                        [self = *this](auto error) { self.OnError(error); },
                                        [self = *this] { self.OnCompleted(); }));
  }

 private:
  struct State {
    void Admit(const Observer<T>& observer) {
      std::erase_if(observers, [](const auto& old) { return old.subscription().disposed(); });
      if (!ended) observers.push_back(observer);
      if (const auto value = last) observer.OnNext(*value);
      if (ended) TellEnd(observer);
    }
    void TellEnd(const Observer<T>& observer) const {
      error ? observer.OnError(error) : observer.OnCompleted();
    }

    Replay replay;
    std::vector<Observer<T>> observers;
    std::optional<T> last;
    bool ended = false;
    std::exception_ptr error;
  };

  explicit Subject(std::shared_ptr<State> state)
      : Stream<T>([state](const Observer<T>& observer) { state->Admit(observer); }),
        state_(state) {}

  void End(std::exception_ptr error) const {
    const auto state = state_;
    if (std::exchange(state->ended, true)) return;
    state->error = std::move(error);
    for (const auto& observer : std::exchange(state->observers, {})) state->TellEnd(observer);
  }

  std::shared_ptr<State> state_;
};

}  // namespace tavlin
