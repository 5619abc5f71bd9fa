#pragma once

#include "engine/streams/subject.h"

/// Bases for streams whose subclass describes a source. They differ in when the source runs and in
/// what a late subscriber gets.
namespace tavlin {

/// Describes its source once; the source runs for each subscriber.
template <typename T>
class AbstractBasicStream : public Stream<T> {
 public:
  AbstractBasicStream()
      : Stream<T>([this](const Observer<T>& observer) {
          if (!stream_) stream_ = Describe();
          stream_->Subscribe(observer);
        }) {}
  virtual ~AbstractBasicStream() = default;
  Q_DISABLE_COPY_MOVE(AbstractBasicStream)

 protected:
  virtual Stream<T> Describe() = 0;

 private:
  std::optional<Stream<T>> stream_;
};

/// Runs its source once, from the first subscription until `Dispose`, for all subscribers.
template <typename T, Replay kReplay>
class AbstractConnectedStream : public Stream<T> {
 public:
  AbstractConnectedStream() : Stream<T>([this](const Observer<T>& observer) { Admit(observer); }) {}
  virtual ~AbstractConnectedStream() { disposable_.Dispose(); }
  Q_DISABLE_COPY_MOVE(AbstractConnectedStream)

  /// Starts the source without waiting for a subscriber.
  virtual void Initialize() { disposable_.Add(this->Subscribe(Observer<T>())); }
  /// Stops the source for good, and ends the first subscription with it.
  virtual void Dispose() { disposable_.Dispose(); }

 protected:
  virtual Stream<T> Describe() = 0;

 private:
  void Admit(const Observer<T>& observer) {
    if (stream_) {
      stream_->Subscribe(observer);
      return;
    }
    const Stream<T> source = Describe();
    disposable_.Add(stream_.emplace(kReplay).Subscribe(observer));
    disposable_.Add(stream_->Connect(source));
  }

  Subscription disposable_;
  std::optional<Subject<T>> stream_;
};

/// A late subscriber gets only what comes after it.
template <typename T>
using AbstractHotStream = AbstractConnectedStream<T, Replay::kNothing>;

/// A late subscriber first gets the latest value.
template <typename T>
using AbstractReplayLastStream = AbstractConnectedStream<T, Replay::kLastValue>;

}  // namespace tavlin
