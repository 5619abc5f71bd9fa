/*
 * Keeps the profile hidden behind a spinner while `MyProfileController` loads, then shows it, or
 * closes the popup if loading fails.
 */
#include "accounts/profile/popup_profile_me_controller.h"

#include "accounts/profile/svc_profile.h"
#include "engine/scene/qml_type.h"
#include "shell/blocking/svc_spinner.h"

namespace tavlin {
namespace {

constexpr auto kSpinnerKey = "ProfileCheck";

}  // namespace

TAVLIN_QML_TYPE(PopupProfileMeController)

void PopupProfileMeController::InitBeforeShow() {
  SvcSpinner::Instance().showSpinner(kSpinnerKey);
  // Hiding comes before `Init`, which may answer before it returns if the data is already there.
  // Hidden afterwards, a loaded profile would stay out of sight.
  SetActive(profileController_->object(), false);
  profileController_->Init([this](bool loaded) {
    SvcSpinner::Instance().hideSpinner(kSpinnerKey);
    loaded ? SetActive(profileController_->object(), true) : OnBackClick();
  });
}

void PopupProfileMeController::OnDisable() {
  // Closed while loading, it never hears the answer that would end the wait.
  if (SvcSpinner::Instance().hasSpinner(kSpinnerKey))
    SvcSpinner::Instance().hideSpinner(kSpinnerKey);
}

void PopupProfileMeController::OnBackClick() { SvcProfile::Instance().HideProfile(); }

}  // namespace tavlin

#include "moc_popup_profile_me_controller.cpp"
