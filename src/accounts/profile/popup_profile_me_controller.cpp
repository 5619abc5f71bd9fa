#include "accounts/profile/popup_profile_me_controller.h"

#include "accounts/profile/svc_profile.h"
#include "engine/scene/qml_type.h"
#include "shell/blocking/svc_spinner.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupProfileMeController)

void PopupProfileMeController::InitBeforeShow() {
  constexpr auto kSpinnerKey = "ProfileCheck";
  SvcSpinner::Instance().showSpinner(kSpinnerKey);
  SetActive(profileController_->object(), false);
  profileController_->Init([this](bool loaded) {
    SvcSpinner::Instance().hideSpinner(kSpinnerKey);
    loaded ? SetActive(profileController_->object(), true) : OnBackClick();
  });
}

void PopupProfileMeController::OnBackClick() { SvcProfile::Instance().HideProfile(); }

}  // namespace tavlin

#include "moc_popup_profile_me_controller.cpp"
