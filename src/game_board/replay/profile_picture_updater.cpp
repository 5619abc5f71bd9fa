#include "game_board/replay/profile_picture_updater.h"

#include "accounts/profile/svc_profile.h"
#include "engine/ui/picture.h"

namespace tavlin {

void ProfilePictureUpdater::Awake() {
  SvcProfile::Instance().profilePictureChanged.Add(this, [this](const QImage& texture, bool) {
    if (auto* picture = GetComponent<Picture>()) picture->SetTexture(texture);
  });
}

}  // namespace tavlin
