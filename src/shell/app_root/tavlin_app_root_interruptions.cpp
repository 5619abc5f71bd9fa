// What interrupts play: pauses, a lost network, a refused version and the wish to quit.

#include "engine/core/clock.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/app_root/app_account.h"
#include "shell/app_root/tavlin_app_delegate.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/popups/open_address.h"
#include "shell/popups/svc_popup.h"
#include "shell/push/svc_notification.h"

namespace tavlin {
namespace {

constexpr double kUpdatePopupDelay = 0.5;
constexpr double kStoreVisit = 1;

}  // namespace

void TavlinAppRoot::OnApplicationPause(bool paused) {
  // Only a change of state counts: a repeated pause does not restart the clock, and a return
  // without a pause catches up on nothing. The delegate is still told of such repeated calls.
  const bool was_paused = std::exchange(appPaused_, paused);
  if (paused && !was_paused) lastAppPauseStartTime_ = Time::RealTime();
  if (!paused && was_paused) {
    CatchUpAfterPause(Time::RealTime() - lastAppPauseStartTime_);
    // The login check starts over in this case, so the notifications stay and the delegate does
    // not hear of the return.
    if (applicationVersionNotSupported_) return RetryRefusedVersion();
    SvcNotification::ClearNotifications();
  }
  if (auto* delegate = AppDelegate()) delegate->OnPaused(paused);
}

// The two limits are independent, and a pause has to exceed them, not just reach them. Were they
// 60 and 300, a pause of 100 would flush and retry the network without sending a player start.
void TavlinAppRoot::CatchUpAfterPause(double duration) {
  const SvcConfigManager& config = SvcConfigManager::Instance();
  if (duration > config.NetworkMaxAppPauseDurationBeforeFlush()) {
    SvcNetwork::Instance().FlushAndRetry();
    Log::Info("[TavlinAppRoot] Invalidating context infos");
  }
  if (IsUserLogged() && duration > config.PlayerStartAppPauseDuration()) {
    SvcNetworkServices::PlayerStart(
        [](const auto&) { Log::Info("[TavlinAppRoot] Started"); },
        [](const auto&) { Log::Warning("[TavlinAppRoot] Started failed, don't care"); });
  }
  if (AppContext::Instance().LocalUserId() > 0) StartAnalyticsSession();
  // The order matters: all spinners go first, then those of acts still pending come back. The
  // other way round, pending acts would be left without one.
  SvcSpinner::Instance().removeAllSpinners();
  SvcNetwork::Instance().ShowSpinnersOfPendingActs();
}

void TavlinAppRoot::SetApplicationVersionNotSupported() {
  SvcSpinner::Instance().removeAllSpinners();
  // Set at once and not with the popup, so that `OpenHomeWhenStranded` does not open the menu
  // during the delay.
  applicationVersionNotSupported_ = true;
  DelayedAction(kUpdatePopupDelay, [this] {
    SvcPopup::Instance().ShowInformationCanvasPopup(
        LocaleUtils::Get("Txt.Popup.Message.NewVersion"),
        Weak(this, &TavlinAppRoot::OpenStorePage));
    // From here on `BeginView` finds no splash and goes straight to the intro.
    Destroy(FindWithTag("Splash"));
  });
}

void TavlinAppRoot::OpenStorePage() {
  OpenAddress(QUrl(AppGlobals::MarketUrl()));
  // The way on from here is the return from the store, but a desktop window never leaves for it.
  DelayedAction(kStoreVisit, [this] {
    // Either the app is away at the store, or it has already come back and the retry has cleared
    // the flag.
    if (appPaused_ || !applicationVersionNotSupported_) return;
    // A pause and an immediate return stand in for the visit, so that `OnApplicationPause` reaches
    // `RetryRefusedVersion`.
    FrameLoop::Instance().SetPaused(true);
    FrameLoop::Instance().SetPaused(false);
  });
}

void TavlinAppRoot::RetryRefusedVersion() {
  // Cleared before the new check, which may end in another refusal and set it again.
  applicationVersionNotSupported_ = false;
  SvcPopup::Instance().CloseAllPopupImmediatly();
  if (!authService_) return;
  authService_->Reset();
  authService_->CheckLoginStatus();
}

void TavlinAppRoot::ShowNoNetworkPopup(std::function<void()> onRetry) {
  SvcSpinner::Instance().removeAllSpinners();
  SvcPopup& popups = SvcPopup::Instance();
  // The popup that is already open keeps its own retry action, and the new `onRetry` is dropped.
  if (popups.ContainsPopup(PopupNetwork0Key)) return;
  popups.ShowRetryPopup(PopupNetwork0Key, LocaleUtils::Get("Txt.Popup.Title.GenericError"),
                        LocaleUtils::Get("Error_NET_UNREACHABLE"), std::move(onRetry));
}

void TavlinAppRoot::HideNoNetworkPopup() {
  SvcPopup::Instance().ClosePopup(PopupNetwork0Key, /*valid=*/true);
}

void TavlinAppRoot::Quit() {
  SvcPopup& popups = SvcPopup::Instance();
  // Asking to quit twice replaces the first question instead of stacking a second one on it.
  popups.ClosePopupImmediatlyIfExist(KEY_EXIT_POPUP);
  popups.ShowAskConfirmationPopup(
      KEY_EXIT_POPUP, LocaleUtils::Get("Txt.Popup.Title.Confirmation"),
      LocaleUtils::Get("Txt.Popup.Message.QuitApp"), [] { FrameLoop::Instance().Quit(); }, {},
      SvcPopup::CloseThen(KEY_EXIT_POPUP, /*valid=*/true));
}

}  // namespace tavlin
