/*
 * Picks one of four image sets for the profile tab from two flags, `selected_` and `hasPicture_`.
 * `SetEnabled` changes the first and `SetHasPicture` the second; both end in `ApplyDisplayRule`,
 * so the flags may change in either order. `Start` loads the local player's picture and subscribes
 * to later changes of picture and player data. `avatar_` is used without a null check and must be
 * set before any of this runs.
 */
#include "home/widgets/toggle_profile_controller.h"

#include "accounts/profile/svc_profile.h"
#include "foundation/model/app_context.h"
#include "server_client/player_data/svc_player_stats.h"

namespace tavlin {

TAVLIN_QML_TYPE(ToggleProfileController)

void ToggleProfileController::Start() {
  // Until a picture has loaded, `hasPicture_` is false, so a silhouette stands in meanwhile.
  ApplyDisplayRule();
  if (const auto player = AppContext::Instance().LocalPlayer();
      player && !player->PictureUrl().isEmpty()) {
    avatar_->LoadImageFromURL(player->PictureUrl(),
                              Weak(this, &ToggleProfileController::SetHasPicture));
  }
  ShowLevel();

  SvcProfile::Instance().profilePictureChanged.Add(this,
                                                   [this](const QImage& picture, bool isUnknown) {
                                                     // An unknown picture leaves the old texture in
                                                     // place, since the avatar is hidden right after.
                                                     if (!isUnknown)
                                                       avatar_->SetAvatarTexture(picture);
                                                     SetHasPicture(!isUnknown);
                                                   });
  auto& stats = SvcPlayerStats::Instance();
  stats.OnPlayerDataChanged.Add(this, &ToggleProfileController::ShowLevel);
  stats.OnPlayerDataUpdated.Add(this, &ToggleProfileController::ShowLevel);
}

void ToggleProfileController::SetEnabled(bool selected) {
  selected_ = selected;
  ApplyDisplayRule();
}

void ToggleProfileController::SetHasPicture(bool hasPicture) {
  hasPicture_ = hasPicture;
  ApplyDisplayRule();
}

void ToggleProfileController::ShowLevel() {
  avatar_->SetLevelAndMedal(SvcPlayerStats::Instance().Data().OrEmpty().level,
                            dto::MedalTypeDto::UNKNOWN);
}

void ToggleProfileController::ApplyDisplayRule() {
  const auto show = [](const QList<SceneObject*>& images, bool shown) {
    for (SceneObject* image : images) SetActive(image, shown);
  };
  SetActive(avatar_->object(), hasPicture_);
  // The four conditions exclude each other: with a picture on an unselected tab, only
  // `pictureOff_` shows.
  show(pictureOn_, hasPicture_ && selected_);
  show(pictureOff_, hasPicture_ && !selected_);
  show(anonymousOn_, !hasPicture_ && selected_);
  show(anonymousOff_, !hasPicture_ && !selected_);
}

}  // namespace tavlin

#include "moc_toggle_profile_controller.cpp"
