#pragma once

#include "accounts/profile/my_profile_controller.h"

namespace tavlin {

/// The own profile over another screen. It shows once its statistics have loaded.
class PopupProfileMeController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::MyProfileController* profileController MEMBER profileController_)

 public:
  void InitBeforeShow();
  Q_INVOKABLE void OnBackClick();

 protected:
  void OnDisable() override;

 private:
  MyProfileController* profileController_ = nullptr;
};

}  // namespace tavlin
