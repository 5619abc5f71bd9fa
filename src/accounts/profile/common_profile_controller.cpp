/*
 * Passes a loaded avatar on to the larger pictures of a profile, and ties the full-size view to
 * the back button.
 */
#include "accounts/profile/common_profile_controller.h"

#include "accounts/profile/svc_profile.h"
#include "shell/blocking/svc_back_button.h"

namespace tavlin {

void CommonProfileController::LoadPicture(const QString& url) {
  avatarPicture_->LoadFromUrl(url, Weak(this, [this, url](bool shown) {
                                if (!shown && !url.isEmpty())
                                  Log::Error("FAIL LoadPicture with url : " + url);
                                // Runs whether or not the load succeeded, so that the larger
                                // pictures follow what the small one holds now. An empty url is
                                // not logged as a failure.
                                DispatchPicture(avatarPicture_->GetTexture());
                              }));
}

void CommonProfileController::DispatchPicture(const QImage& texture) {
  avatarPictureLarge_->SetTexture(texture);
  // Shown only while the small picture displays a loaded one; in any other mode the large picture
  // is hidden, although it has received the texture.
  SetActive(avatarPictureLarge_,
            avatarPicture_->displayMode() == RawImageLoader::EDisplayMode::LOADED_PICTURE);
  if (avatarWidePicture_) avatarWidePicture_->SetTexture(texture);
}

void CommonProfileController::OpenWidePicture() {
  // The action is registered under this object and this layer, and CloseWidePicture removes it by
  // the same pair, so the two calls have to change together.
  SvcBackButton::Instance().AddActionToLayer(
      this, [this] { CloseWidePicture(); }, SvcProfile::LAYER_WIDE_PICTURE);
  SetActive(widePictureRoot_, true);
}

void CommonProfileController::CloseWidePicture() {
  SvcBackButton::Instance().RemoveActionFromLayer(this, SvcProfile::LAYER_WIDE_PICTURE);
  SetActive(widePictureRoot_, false);
}

}  // namespace tavlin

#include "moc_common_profile_controller.cpp"
