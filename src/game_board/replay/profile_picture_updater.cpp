/*
 * Subscribes on waking to the profile's picture changes and hands each new image to one picture,
 * looked up on waking if none was set.
 */
#include "game_board/replay/profile_picture_updater.h"

#include "accounts/profile/svc_profile.h"

namespace tavlin {

TAVLIN_QML_TYPE(ProfilePictureUpdater)

void ProfilePictureUpdater::Awake() {
  if (!rawImage_) rawImage_ = GetComponent<Picture>();
  SvcProfile::Instance().profilePictureChanged.Add(this, [this](const QImage& texture, bool) {
    if (rawImage_) rawImage_->SetTexture(texture);
  });
}

}  // namespace tavlin

#include "moc_profile_picture_updater.cpp"
