#pragma once

#include <QObject>

#include "engine/core/global.h"
#include "engine/core/weak.h"
#include "engine/streams/stream.h"

namespace tavlin {

/// A controller that listens to streams from `Initialize` until `Dispose`.
class AbstractController : public QObject {
 public:
  AbstractController() { disposable_.EndWith(this); }

  virtual void Initialize() { InitializeController(); }
  virtual void Dispose() { disposable_.Dispose(); }

 protected:
  virtual void InitializeController() = 0;
  const Subscription& Disposable() const { return disposable_; }

  /// Hands the values of `stream` to a member function of `self`, or to any callable, until this
  /// controller is disposed.
  template <typename T, typename Self, typename Handler>
  void Listen(const Stream<T>& stream, Self* self, Handler handler) {
    disposable_.Add(stream.Subscribe(self, std::move(handler)));
  }

 private:
  Subscription disposable_;
};

/// A controller of class `T` that debugging options can find while it runs.
template <typename T>
class AbstractControllerOf : public AbstractController {
 public:
  static T* SROptionsInstance() { return Global<Slot>().instance; }

  void Initialize() override {
    AbstractController::Initialize();
    Global<Slot>().instance = static_cast<T*>(this);
  }

  void Dispose() override {
    AbstractController::Dispose();
    Global<Slot>().instance = nullptr;
  }

 private:
  struct Slot {
    WeakRef<T> instance;
  };
};

}  // namespace tavlin
