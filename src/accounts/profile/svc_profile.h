#pragma once

#include <QImage>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "foundation/services/svc.h"
#include "protocol/dto/dto_fwd.h"

namespace tavlin {

class PopupProfileOtherController;

/// Opens and closes the profiles, of which one shows at a time, and keeps the edits of the own
/// profile that are not saved yet. A change of screen closes the open profile, except the computer
/// opponent's, which shows nothing that belongs to a screen.
class SvcProfile : public Svc<SvcProfile> {
 public:
  static constexpr auto LAYER_PROFILE = "Profile";
  static constexpr auto LAYER_WIDE_PICTURE = "Profile_Wide_Picture";

  /// Asks the server first; a second call meanwhile is ignored. `isAutoAddAvailable` has no effect.
  void ShowProfile(const QString& friendCode, const QString& avatarName, bool isPlayVisible,
                   bool isAutoAddAvailable = false);
  /// The computer opponent's.
  void ShowFakePlayerProfile();
  void ShowMyProfile();
  void HideProfile();
  /// A profile, or the picture of one, is open.
  bool IsShowing() const { return profileView_ || widePicturePopupView_; }
  /// Keeps the open profile through the next change of screen.
  void IgnoreNextViewChange() { ignoreNextViewChange_ = true; }

  void ShowWidePicture(const QImage& texture);
  void HideWidePicture();

  /// Forgets all three pending edits.
  void ResetTempPicture();
  static SceneObject* GetProfileContainer() { return FindWithTag("ProfileContainer"); }

  void OnStart() override;

  /// The player's picture, and whether that is the unknown player's because there is none.
  Event<const QImage&, bool> profilePictureChanged;
  Event<const QString&> profileNameChanged;

  /// Null when no new picture is pending.
  QImage tempPicture;
  bool deletingPicture = false;
  QString tempName;

 private:
  /// Puts a new profile in the place of the open one.
  SceneObject* Open(const QString& templatePath);
  PopupProfileOtherController* OpenOther();
  void AddBackAction();
  void OnBackKey();
  void OnViewChanged();
  void FollowLocalPlayer();

  WeakRef<SceneObject> profileView_;
  WeakRef<SceneObject> widePicturePopupView_;
  bool loadingProfile_ = false;
  bool ignoreNextViewChange_ = false;
  /// The open profile is the computer opponent's.
  bool followsScreens_ = false;
};

}  // namespace tavlin
