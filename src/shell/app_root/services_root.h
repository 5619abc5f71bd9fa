#pragma once

#include <optional>
#include <vector>

#include "engine/core/format.h"
#include "engine/scene/component.h"

namespace tavlin {

class SplashController;

/// The steps of the start-up, which app/ provides through `Wiring`.
struct StartupPlan {
  struct Step {
    std::function<void()> work{};
    /// Holds the step back, frame after frame, while it is false.
    std::function<bool()> ready{};
  };

  std::vector<Step> steps;
};

/// Carries the exception of the step that failed as its nested one.
class ServicesInitializationException : public Error {
 public:
  using Error::Error;
};

/// Starts the services behind the splash, one step of the `StartupPlan` in each frame, so that the
/// bar moves. A step that throws ends the start-up with a popup from which one can only quit.
class ServicesRoot : public Component {
 public:
  static constexpr auto RootObjectName = "__ServicesRoot__";

  /// `onReady` runs once after the last step, and never when that is already past.
  static void Init(std::function<void()> onReady);
  /// Null before `Init`.
  static ServicesRoot* Instance();
  static bool IsReady() { return Instance() && Instance()->isReady_; }

  /// Null once the splash has been destroyed.
  tavlin::SplashController* SplashController() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void RunStep();
  void IncreaseInitializationStep();
  void OnInitDone();
  /// For a catch block: the exception being handled is the cause.
  void Fail();

  Event<> OnReadyEvent;
  size_t servicesInitializationStep_ = 0;
  bool isInitialising_ = false;
  bool isReady_ = false;
  /// Absent when the scene has no splash.
  std::optional<WeakRef<tavlin::SplashController>> splashController_;
};

}  // namespace tavlin
