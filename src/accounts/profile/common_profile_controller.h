#pragma once

#include "accounts/statistics/profile_stats_controller.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "shell/images/raw_image_loader.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

/// What the own profile and another player's share: name, picture and the block of statistics.
class CommonProfileController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::RawImageLoader* avatarPicture MEMBER avatarPicture_)
  Q_PROPERTY(tavlin::Picture* avatarPictureLarge MEMBER avatarPictureLarge_)
  Q_PROPERTY(tavlin::Label* avatarName MEMBER avatarName_)
  Q_PROPERTY(tavlin::ProfileStatsController* statsController MEMBER statsController_)
  /// The profile's own full-size view and the picture in it; optional.
  Q_PROPERTY(QQuickItem* widePictureRoot MEMBER widePictureRoot_)
  Q_PROPERTY(tavlin::Picture* avatarWidePicture MEMBER avatarWidePicture_)

 public:
  virtual void SetName(const QString& name) { ShowPlayerName(avatarName_, name); }
  void LoadPicture(const QString& url);

  Q_INVOKABLE virtual void OpenWidePicture();
  Q_INVOKABLE void CloseWidePicture();
  bool IsWidePictureOpened() const { return widePictureRoot_ && IsActiveSelf(widePictureRoot_); }

 protected:
  /// Hands the small picture on to the other places that show it.
  virtual void DispatchPicture(const QImage& texture);

  /// From either of the server's two records of a player's statistics.
  void UpdateStats(const auto& record) {
    if (!statsController_) return;
    statsController_->UpdateStats({record.nbWonGames, record.nbLostGames, record.nbWonCoins,
                                   record.cupBadges, record.leagueCups, record.medals});
  }

  RawImageLoader* avatarPicture_ = nullptr;

 private:
  Picture* avatarPictureLarge_ = nullptr;
  Label* avatarName_ = nullptr;
  ProfileStatsController* statsController_ = nullptr;
  SceneObject* widePictureRoot_ = nullptr;
  Picture* avatarWidePicture_ = nullptr;
};

}  // namespace tavlin
