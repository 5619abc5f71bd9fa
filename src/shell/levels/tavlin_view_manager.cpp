/*
 * Drives a screen from waking through initialisation to running, and routes the back key, server
 * errors and login failures. `SetInitialized` decides the first outcome and each state change is
 * announced through `OnViewStateChanged`, on which the loader acts. A screen with
 * `pauseWhenInitialized` stops at INITIALIZED until `SetRunning` is called from outside; others
 * run through at once.
 */
#include "shell/levels/tavlin_view_manager.h"

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/localization/localization.h"
#include "platform/system/device.h"
#include "server_client/network/error_response_handler.h"
#include "shell/app_root/error_text.h"
#include "shell/app_root/feature_events.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_back_button.h"
#include "shell/levels/side_panel.h"
#include "shell/levels/view_loader_manager.h"
#include "shell/popups/svc_popup.h"
#include "shell/push/tavlin_push_notification.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {
namespace {

constexpr auto kBackLayer = "View";
constexpr auto kFacebookErrorKey = "Error_FB0000";

}  // namespace

TAVLIN_QML_ABSTRACT_TYPE(TavlinViewManager)

QString ToString(ViewManagerState state) {
  // Indexed by the enum's value, so the names must keep the order of `ViewManagerState`.
  constexpr const char* kNames[] = {"NOT_INITIALIZED", "INITIALIZED", "INIT_FAILED", "RUNNING"};
  return kNames[static_cast<int>(state)];
}

TavlinAppRoot* TavlinViewManager::Application() { return TavlinAppRoot::Root(); }

void TavlinViewManager::Awake() {
  // Registered under this object and layer; `OnDestroy` must name the same pair to take it out
  // again.
  SvcBackButton::Instance().AddActionToLayer(this, Weak(this, &TavlinViewManager::OnBackKey),
                                             kBackLayer);
  FeatureEvents::Instance().OnShareTextsFailed.Add(this, &TavlinViewManager::OnResponseError);
  OnAwake();
  // Comes after `OnAwake`, so that a handler chosen there is kept.
  if (!errorResponseHandler_ && Application()) {
    errorResponseHandler_ = Application()->ErrorResponseHandler();
  }
}

void TavlinViewManager::OnEnable() {
  Wiring::Get<IDevice>().SetScreenSleepTimeout(ScreenSleepTimeout());
}

void TavlinViewManager::Start() {
  if (Application()) Application()->BeginView();
  OnStart();
}

void TavlinViewManager::OnDestroy() {
  SvcBackButton::Instance().RemoveActionFromLayer(this, kBackLayer);
}

int TavlinViewManager::ScreenSleepTimeout() const { return IDevice::kSystemSleepSetting; }

void TavlinViewManager::SetInitParameters(const LevelParams& initParams) {
  initParams_ = initParams;
  // The whole map is stored before this, so a key that the screen refuses is logged but can still
  // be read from `initParams_`.
  for (const auto& [key, value] : initParams.asKeyValueRange()) {
    if (!ParseInitParam(key, value)) Log::Warning("unknow init parameter: {0} = {1}", key, value);
  }
}

void TavlinViewManager::SetInitialized(bool success) {
  // A second report has no effect: an error in a running screen does not turn it into a failed
  // one, and a late success does not revive a failed one.
  if (viewManagerState_ != ViewManagerState::NOT_INITIALIZED) return;
  SetState(success ? ViewManagerState::INITIALIZED : ViewManagerState::INIT_FAILED);
  if (!success) return;
  // A paused screen stays INITIALIZED and disabled until the loader presents it.
  if (pauseWhenInitialized) {
    SetEnabled(false);
  } else {
    SetRunning();
  }
}

void TavlinViewManager::SetRunning() {
  Log::Info("SetRunning Base");
  // The loader also calls this for a screen that is already RUNNING, or that failed; both pass
  // without a change.
  if (viewManagerState_ == ViewManagerState::INITIALIZED) {
    SetState(ViewManagerState::RUNNING);
    SetEnabled(true);
  } else if (viewManagerState_ == ViewManagerState::NOT_INITIALIZED) {
    Log::Error("wrong state: {0}", viewManagerState_);
  }
}

void TavlinViewManager::SetState(ViewManagerState state) {
  // Stored before the event, so that listeners who ask for `State()` see the new one.
  viewManagerState_ = state;
  OnViewStateChanged(this, state);
}

void TavlinViewManager::OnResponseError(const std::shared_ptr<dto::ErrorResponseDto>& error) {
  if (!IsAlive(this)) return;
  // Matters only while the screen is initialising; the error itself is handled in any state.
  SetInitialized(false);
  if (errorResponseHandler_) errorResponseHandler_->HandleError(error);
}

void TavlinViewManager::PlayClickSound() { SvcSound::Instance().OnClick(); }

void TavlinViewManager::OnBackKey() {
  // During a switch two screens are listening, and one press would go back twice.
  if (Application() && Application()->ViewLoaderManager()->IsLoading()) return;
  OnBackClicked();
}

void TavlinViewManager::OnBackClicked() {
  // The press is used up by closing panels; only with none shown does it leave the screen.
  if (!HideSidePanels()) Log::Guarded([] { Application()->GoBack(); });
}

bool TavlinViewManager::HideSidePanels() {
  bool closed_a_panel = false;
  for (SceneObject* holder : sidepanelToUseBack_) {
    // Qualified, because the component's own `GetComponent` would hide the free function. Holders
    // without a panel are passed over.
    if (auto* panel = tavlin::GetComponent<ISidePanel>(holder); panel && panel->IsShown()) {
      // No early exit: one press closes all the shown panels together.
      panel->Hide();
      closed_a_panel = true;
    }
  }
  return closed_a_panel;
}

void TavlinViewManager::OnPaused(bool paused) { Log::Info("OnPaused: {0}", paused); }

bool TavlinViewManager::OnRemoteNotification(const TavlinPushNotification& notification) {
  Log::Info("OnRemoteNotification: {0}", notification);
  return false;
}

void TavlinViewManager::OnTavlinLoginFailed(LoginErrorType type,
                                            const std::shared_ptr<dto::ErrorResponseDto>& error) {
  Log::Error("login failed ({0}) : {1}", type, ErrorText(error.get()));
  // This one server code gets a popup with its own texts. Other failures, including those without
  // an error object, go to the handler.
  if (type == LoginErrorType::TAVLIN_SERVER_ERROR && error && error->code == "FB0000") {
    SvcPopup::Instance().ShowErrorMessagePopup(
        kFacebookErrorKey, Localization::Localize("Error_FB0000_title"),
        Localization::Localize("Error_FB0000"),
        SvcPopup::CloseThen(kFacebookErrorKey, /*valid=*/true));
  } else if (errorResponseHandler_) {
    errorResponseHandler_->HandleError(error);
  }
}

}  // namespace tavlin

#include "moc_tavlin_view_manager.cpp"
