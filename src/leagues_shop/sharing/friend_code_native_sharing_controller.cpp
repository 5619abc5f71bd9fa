/*
 * Fetches a text while a spinner shows, then opens the share sheet with it or reports the error.
 * Fetch opens a wait, and the answer, a failure or the component's end closes it through
 * StopWaiting. At most one wait is open at a time, and the spinner's key tells whether there is
 * one.
 */
#include "leagues_shop/sharing/friend_code_native_sharing_controller.h"

#include "analytics/tavlin_events.h"
#include "engine/core/wiring.h"
#include "platform/share/share_sheet.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"

namespace tavlin {

TAVLIN_QML_TYPE(FriendCodeNativeSharingController)

void FriendCodeNativeSharingController::OnShare() {
  TavlinEvents::MyProfileShare();
  Fetch("ShareFriendCode", &ShareConfigService::GetTwitterText);
}

void FriendCodeNativeSharingController::OnInvite() {
  Fetch("InviteFriendCode", &ShareConfigService::GetDeeplinkText);
}

void FriendCodeNativeSharingController::Fetch(
    const QString& spinnerKey, void (ShareConfigService::*getText)(ShareConfigService::Handler)) {
  // Without this a second click would overwrite the first key, and the first spinner would stay.
  StopWaiting();
  spinnerKey_ = spinnerKey;
  SvcSpinner::Instance().showSpinner(spinnerKey);
  auto& texts = *ServiceRepository::GetService<ShareConfigService>();
  // Added before the request, so that an answer or failure that comes at once finds the wait fully
  // set up.
  texts.OnLoadFailed.Add(this, &FriendCodeNativeSharingController::OnLoadFailed);
  (texts.*getText)(Weak(this, &FriendCodeNativeSharingController::Share));
}

void FriendCodeNativeSharingController::Share(const QString& message) {
  StopWaiting();
  Log::Info(message);
  // Shares a text alone; the second argument is where an image's path would go.
  Wiring::Get<IShareSheet>().Share(message, {});
}

void FriendCodeNativeSharingController::OnLoadFailed(
    const std::shared_ptr<dto::ErrorResponseDto>& error) {
  StopWaiting();
  TavlinAppRoot::Root()->OnResponseError(error);
}

void FriendCodeNativeSharingController::StopWaiting() {
  if (spinnerKey_.isEmpty()) return;
  // Clears the key while reading it, so each spinner is hidden once and a repeated call returns
  // early.
  SvcSpinner::Instance().hideSpinner(std::exchange(spinnerKey_, {}));
  ServiceRepository::GetService<ShareConfigService>()->OnLoadFailed.Remove(this);
}

}  // namespace tavlin

#include "moc_friend_code_native_sharing_controller.cpp"
