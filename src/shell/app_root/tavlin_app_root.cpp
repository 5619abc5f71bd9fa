/*
 * Registers the app root for `Root()`, starts the services and forwards navigation to the view
 * loader. `Awake` creates that loader, which most of the level methods use without a check, so it
 * has to run before them. `Start` shows the splash and passes `OnInitReady` to the services root,
 * which calls it after the last start-up step. Once a screen calls `BeginView`, the splash is run
 * down and `RunIntro` tells the features.
 */
#include "shell/app_root/tavlin_app_root.h"

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/utils/string_extensions.h"
#include "server_client/network/error_response_handler.h"
#include "shell/app_root/feature_events.h"
#include "shell/app_root/services_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/debug/svc_framerate.h"
#include "shell/levels/view_loader_manager.h"
#include "shell/popups/svc_popup.h"
#include "shell/sound/svc_sound.h"
#include "shell/splash/splash_controller.h"

namespace tavlin {
namespace {

constexpr double kSplashRemovalDelay = 0.3;

}  // namespace

TAVLIN_QML_TYPE(TavlinAppRoot)

TavlinAppRoot* TavlinAppRoot::Root() { return Global<QPointer<TavlinAppRoot>>(); }

void TavlinAppRoot::Awake() {
  // The QPointer becomes null by itself when this object is destroyed, so `Root()` never returns a
  // dangling pointer.
  Global<QPointer<TavlinAppRoot>>() = this;
  FrameLoop::Instance().SetTargetFrameRate(60);
  // Services count on their fixed-step hook running once a second.
  FrameLoop::Instance().SetFixedStep(1);
  viewLoaderDelegate_ = std::make_shared<tavlin::ViewLoaderManager>(viewCanvasRootObject_);
}

void TavlinAppRoot::Start() {
  SetActive(splash_, true);
  // Its first use hides the popups' mask, which would otherwise dim the splash.
  SvcPopup::Instance();
  ServicesRoot::Init(Weak(this, &TavlinAppRoot::OnInitReady));
  SvcFramerate::Init();
  SvcSound::Instance().Init();
}

void TavlinAppRoot::OnDestroy() { Log::Info("[TavlinAppRoot] OnDestroy"); }

void TavlinAppRoot::SwitchToLevel(const QString& viewName, const ViewConstants::LoadOptions& opts) {
  SwitchToLevel(viewName, {}, std::nullopt, opts);
}

void TavlinAppRoot::SwitchToLevel(const QString& viewName, const QString& initParamsStr,
                                  const ViewConstants::LoadOptions& opts) {
  SwitchToLevel(viewName, {}, StringExtensions::AsParamsDict(initParamsStr), opts);
}

// Both other overloads end here, so the event is raised once per switch whichever of them is
// called.
void TavlinAppRoot::SwitchToLevel(const QString& viewName, LoadFailedHandler loadFailedHandler,
                                  const std::optional<LevelParams>& initParams,
                                  const ViewConstants::LoadOptions& opts) {
  FeatureEvents::Instance().OnSwitchingLevel();
  viewLoaderDelegate_->SwitchToLevel(viewName, std::move(loadFailedHandler), initParams, opts);
}

void TavlinAppRoot::GoBack() {
  SvcPopup::Instance().CloseAllPopupImmediatly();
  viewLoaderDelegate_->GoBack();
}

void TavlinAppRoot::GoBackTo(const QString& oNameLevel) {
  SvcPopup::Instance().CloseAllPopupImmediatly();
  viewLoaderDelegate_->GoBackTo(oNameLevel);
}

void TavlinAppRoot::ClearLevelHistory() { viewLoaderDelegate_->ClearLevelHistory(); }

QString TavlinAppRoot::GetPreviousLevelName() const {
  return viewLoaderDelegate_->GetPreviousLevelName();
}

QString TavlinAppRoot::GetCurrentLevelName() const {
  return viewLoaderDelegate_->CurrentLevelName();
}

SceneObject* TavlinAppRoot::CurrentView() const {
  // Unlike its neighbours, this may be asked before `Awake` has created the loader, and then
  // answers null.
  return viewLoaderDelegate_ ? viewLoaderDelegate_->CurrentView() : nullptr;
}

ITavlinAppDelegate* TavlinAppRoot::AppDelegate() const {
  return viewLoaderDelegate_->AppDelegate();
}

void TavlinAppRoot::SetAppDelegate(ITavlinAppDelegate* delegate) {
  viewLoaderDelegate_->SetAppDelegate(delegate);
}

// The splash is looked up when the delay ends and not when it begins, since
// `SetApplicationVersionNotSupported` may destroy it in between. The intro has to run without a
// splash too, or the spinners would stay hidden.
void TavlinAppRoot::BeginView() {
  DelayedAction(kSplashRemovalDelay, [this] {
    if (SplashController* splash = ServicesRoot::Instance()->SplashController()) {
      splash->SliderReducee(Weak(this, &TavlinAppRoot::RunIntro), /*totalReduce=*/true);
    } else {
      // The update popup has destroyed it.
      RunIntro();
    }
  });
}

void TavlinAppRoot::RunIntro() {
  // Undoes the hiding in `ServicesRoot::Init`, which keeps spinners from showing during the
  // start-up.
  SvcSpinner::Instance().SetContainerVisible(true);
  FeatureEvents::Instance().OnIntro(CurrentView());
}

void TavlinAppRoot::DelayedAction(double delay, std::function<void()> action) {
  CallAfter(this, delay, std::move(action));
}

IErrorResponseHandler* TavlinAppRoot::ErrorResponseHandler() const {
  return Wiring::Find<IErrorResponseHandler>();
}

void TavlinAppRoot::OnResponseError(const std::shared_ptr<dto::ErrorResponseDto>& error) {
  // Takes a reference where the getter above returns a pointer: this counts on `OnInitReady`
  // having provided a handler.
  Wiring::Get<IErrorResponseHandler>().HandleError(error);
}

}  // namespace tavlin

#include "moc_tavlin_app_root.cpp"
