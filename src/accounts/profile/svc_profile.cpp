#include "accounts/profile/svc_profile.h"

#include "accounts/local_player.h"
#include "accounts/profile/popup_profile_me_controller.h"
#include "accounts/profile/popup_profile_other_controller.h"
#include "accounts/profile/wide_picture_controller.h"
#include "engine/core/wiring.h"
#include "engine/scene/templates.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/app_root/app_account.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_back_button.h"
#include "shell/levels/view_loader_manager.h"

namespace tavlin {
namespace {

void Close(SceneObject* popup, const char* backLayer) {
  if (!popup) return;
  SvcBackButton::Instance().RemoveActionFromLayer(popup, backLayer);
  Destroy(popup);
}

}  // namespace

void SvcProfile::OnStart() {
  AppContext::Instance().OnLocalPlayerChanged.Add(this, &SvcProfile::FollowLocalPlayer);
  // Linking an account replaces the player without a change of id, which the context keeps quiet.
  if (auto* account = Wiring::Find<IAppAccount>())
    account->OnLoginSuccess.Add(this, &SvcProfile::FollowLocalPlayer);
  FollowLocalPlayer();
}

void SvcProfile::FollowLocalPlayer() {
  // A forced logout drops the pending requests without an answer.
  loadingProfile_ = false;
  ResetTempPicture();
  Event<>& nameChanged = LocalPlayerOrEmpty()->OnNameChanged;
  nameChanged.Remove(this);
  nameChanged.Add(this, [this] { profileNameChanged(LocalPlayerOrEmpty()->Name()); });
}

void SvcProfile::ShowProfile(const QString& friendCode, const QString& avatarName,
                             bool isPlayVisible, bool /*isAutoAddAvailable*/) {
  if (std::exchange(loadingProfile_, true)) return;
  const auto onProfile = [=, this](const std::shared_ptr<dto::PlayerProfileResponseDto>& profile) {
    loadingProfile_ = false;
    OpenOther()->Init(friendCode, avatarName, *profile, isPlayVisible);
  };
  const auto onError = [this](const std::shared_ptr<dto::ErrorResponseDto>& error) {
    loadingProfile_ = false;
    TavlinAppRoot::Root()->OnResponseError(error);
  };
  SvcNetworkServices::GetOpponentStats(friendCode, /*show_spinner=*/true, Weak(this, onProfile),
                                       Weak(this, onError));
}

void SvcProfile::ShowFakePlayerProfile() {
  OpenOther()->InitForFakePlayer();
  // Nothing in it depends on the screen it was opened from.
  followsScreens_ = true;
}

void SvcProfile::ShowMyProfile() {
  if (!GetProfileContainer()) return Log::Warning("[ShowMyProfile] Can't found profile container");
  if (!profileView_) Open("prefabs/Popups/PopupProfileMe");
  auto* controller = GetComponent<PopupProfileMeController>(profileView_);
  if (!controller)
    return Log::Warning("[ShowMyProfile] Can't found PopupProfileMeController in profile view");
  controller->InitBeforeShow();
}

PopupProfileOtherController* SvcProfile::OpenOther() {
  return GetComponent<PopupProfileOtherController>(Open("prefabs/Popups/PopupProfileOther"));
}

SceneObject* SvcProfile::Open(const QString& templatePath) {
  Close(profileView_, LAYER_PROFILE);
  followsScreens_ = false;
  profileView_ = Instantiate(templatePath, GetProfileContainer());
  // Both are the popup's own, so that they end with it however it goes.
  AddBackAction();
  ViewLoaderManager::Instance()->OnViewInitialized.Add(profileView_.get(),
                                                       [this] { OnViewChanged(); });
  return profileView_;
}

void SvcProfile::AddBackAction() {
  SvcBackButton::Instance().AddActionToLayer(
      profileView_, [this] { OnBackKey(); }, LAYER_PROFILE);
}

void SvcProfile::HideProfile() {
  ignoreNextViewChange_ = false;
  Close(profileView_, LAYER_PROFILE);
}

void SvcProfile::OnBackKey() {
  // The key also cancels the editing, but the editor's own turn comes after it has been destroyed.
  if (GetComponent<PopupProfileMeController>(profileView_)) ResetTempPicture();
  HideProfile();
}

void SvcProfile::OnViewChanged() {
  if (std::exchange(ignoreNextViewChange_, false)) return;
  if (!followsScreens_) return HideProfile();
  // The new screen's back action came after it; the key closes the profile first all the same.
  SvcBackButton::Instance().RemoveActionFromLayer(profileView_, LAYER_PROFILE);
  AddBackAction();
}

void SvcProfile::ShowWidePicture(const QImage& texture) {
  if (!widePicturePopupView_) {
    widePicturePopupView_ = Instantiate("prefabs/Profile/WidePicturePopup", GetProfileContainer());
    const auto hide = [this] { HideWidePicture(); };
    SvcBackButton::Instance().AddActionToLayer(widePicturePopupView_, hide, LAYER_WIDE_PICTURE);
    ViewLoaderManager::Instance()->OnViewInitialized.Add(widePicturePopupView_.get(), hide);
  }
  GetComponent<WidePictureController>(widePicturePopupView_)->SetImage(texture);
  SetAsLastSibling(widePicturePopupView_);
}

void SvcProfile::HideWidePicture() { Close(widePicturePopupView_, LAYER_WIDE_PICTURE); }

void SvcProfile::ResetTempPicture() {
  tempPicture = {};
  tempName.clear();
  deletingPicture = false;
}

}  // namespace tavlin
