/*
 * Runs the start-up as a small state machine driven by frames. `Init` finds or creates the
 * component and raises `isInitialising_`; `Update` then tries one step of the plan per frame until
 * the index reaches its end, when the waiting callbacks run and are dropped. A step that throws
 * lowers the flag again, so that no later frame goes on.
 */
#include "shell/app_root/services_root.h"

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/services/service_repository.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/popups/svc_popup.h"
#include "shell/splash/splash_controller.h"

namespace tavlin {
namespace {

/// More than there are steps: the first screen takes the rest of the bar away.
constexpr int kSplashSteps = 10;

}  // namespace

void ServicesRoot::Init(std::function<void()> onReady) {
  if (!Instance()) {
    SceneObject* holder = FindByName(RootObjectName);
    // The lines below already use the instance that `Awake` registers, so `Awake` has to run
    // within `AddComponent`.
    AddComponent<ServicesRoot>(holder ? holder : CreateObject(RootObjectName));
  }
  Instance()->isInitialising_ = true;
  SvcSpinner::Instance().SetContainerVisible(false);
  if (onReady) Instance()->OnReadyEvent.Add(Instance(), std::move(onReady));
}

ServicesRoot* ServicesRoot::Instance() { return Global<WeakRef<ServicesRoot>>(); }

SplashController* ServicesRoot::SplashController() const {
  return splashController_ ? splashController_->get() : nullptr;
}

void ServicesRoot::Awake() {
  // A second component switches itself off and leaves the registered one in charge.
  if (Instance()) return SetEnabled(false);
  Global<WeakRef<ServicesRoot>>() = this;
  if (SceneObject* splash = FindWithTag("Splash")) {
    splashController_ = tavlin::GetComponent<tavlin::SplashController>(splash);
    SplashController()->SetNbSteps(kSplashSteps);
  }
}

void ServicesRoot::Update() {
  if (!isInitialising_ || ServiceRepository::Initialized()) return;
  try {
    RunStep();
  } catch (const std::exception&) {
    Fail();
  }
}

void ServicesRoot::RunStep() {
  const auto& steps = Wiring::Get<StartupPlan>().steps;
  // With three steps, indices 0 to 2 pass first, and a further frame finds index 3 equal to the
  // size and finishes.
  if (servicesInitializationStep_ == steps.size()) return OnInitDone();
  const StartupPlan::Step& step = steps[servicesInitializationStep_];
  if (step.ready && !step.ready()) return;
  if (step.work) step.work();
  IncreaseInitializationStep();
}

void ServicesRoot::IncreaseInitializationStep() {
  // An empty optional means that the scene never had a splash, which is an error; a splash
  // destroyed since then merely has no bar to move.
  if (!splashController_) throw Error("The start-up scene has no splash");
  Log::Info("[ServicesRoot] Step {0} initialized...", servicesInitializationStep_++);
  if (auto* splash = SplashController()) splash->SliderReducee();
}

void ServicesRoot::OnInitDone() {
  Log::Info("[ServicesRoot] Initialization complete");
  isInitialising_ = false;
  // Set before the event, because `OnInitReady` starts the analytics session, which does nothing
  // until `IsReady` is true.
  isReady_ = true;
  ServiceRepository::SetInitialized(true);
  OnReadyEvent();
  OnReadyEvent.Clear();
}

void ServicesRoot::Fail() {
  Log::Guarded([&] {
    // The index moves on only after a step's work has returned, so a throw in the third step's
    // work is reported as step 2.
    std::throw_with_nested(ServicesInitializationException(
        Format("Initialization failed at step {0}", servicesInitializationStep_)));
  });
  isInitialising_ = false;
  SvcSpinner::Instance().removeAllSpinners();
  SvcPopup::Instance().ShowErrorMessagePopup(
      "ServicesRootError", LocaleUtils::Get("Txt.Popup.Title.GenericError"),
      LocaleUtils::Get("Error_NET_-401"), [] { FrameLoop::Instance().Quit(); });
}

}  // namespace tavlin
