#pragma once

#include <QObject>

#include <functional>

namespace tavlin {

/// A step of an animation sequence. Every step is a `QObject`, so that a sequence can outlive it.
class IStackableAnimation {
 public:
  virtual ~IStackableAnimation() = default;

  virtual void Stop() = 0;
  virtual void Play() = 0;
  virtual bool playing() const = 0;
  virtual void SetSpeed(double speed) = 0;
  /// The whole sequence's factor on top of the speed; 0 pauses.
  virtual void SetSpeedFactor(double factor) = 0;
  /// While true, no later step starts.
  virtual bool isExclusiveAndActive() const = 0;
  /// It and every step before it have stopped playing.
  virtual void OnFinished() = 0;
  /// A barrier: no later step starts until every earlier one has finished.
  virtual bool isTemporizer() const = 0;
};

/// A barrier that runs a callback, as soon as the steps before it have been started.
class CallbackStackableAnimation : public QObject, public IStackableAnimation {
 public:
  explicit CallbackStackableAnimation(std::function<void()> callback)
      : callback_(std::move(callback)) {}

  void Stop() override {}
  void Play() override;
  bool playing() const override { return false; }
  void SetSpeed(double) override {}
  void SetSpeedFactor(double) override {}
  bool isExclusiveAndActive() const override { return false; }
  void OnFinished() override {}
  bool isTemporizer() const override { return true; }

 private:
  std::function<void()> callback_;
};

/// A barrier and nothing else.
class TemporizerAnimBehaviour : public CallbackStackableAnimation {
 public:
  TemporizerAnimBehaviour() : CallbackStackableAnimation({}) {}
  void SetSpeed(double) override;
};

}  // namespace tavlin
