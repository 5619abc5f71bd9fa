/*
 * Declares the profile of an opponent, whose parts are assigned from QML through the member
 * properties. `Init` fills them and keeps the friend code and blocked state that the later clicks
 * on play and report work with.
 */
#pragma once

#include "accounts/badges/badge_images.h"
#include "accounts/profile/common_profile_controller.h"
#include "accounts/profile/popup_container_report_controller.h"
#include "leagues_shop/favorites/favorite_controller.h"
#include "shell/images/stats_history_controller.h"

namespace tavlin {

/// Another player's profile. A private account shows nothing but a notice, and so does the
/// computer.
class PopupProfileOtherController : public CommonProfileController {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* mainContainer MEMBER mainContainer_)
  Q_PROPERTY(QQuickItem* privateAccountContainer MEMBER privateAccountContainer_)
  Q_PROPERTY(QQuickItem* buttonsPlayFavoriteContainer MEMBER buttonsPlayFavoriteContainer_)
  Q_PROPERTY(QQuickItem* playButton MEMBER playButton_)
  Q_PROPERTY(QQuickItem* playText MEMBER playText_)
  Q_PROPERTY(QQuickItem* blackListProfile MEMBER blackListProfile_)
  Q_PROPERTY(tavlin::Label* playerBlockedText MEMBER playerBlockedText_)
  Q_PROPERTY(tavlin::FavoriteController* favoriteController MEMBER favoriteController_)
  Q_PROPERTY(tavlin::StatsHistoryController* statsHistoryController MEMBER statsHistoryController_)
  Q_PROPERTY(tavlin::ApplyLevelImage* theirLevel MEMBER theirLevel_)
  Q_PROPERTY(tavlin::ApplyMedalImage* theirMedal MEMBER theirMedal_)
  Q_PROPERTY(tavlin::PopupContainerReportController* reportController MEMBER reportController_)

 public:
  // `isPlayVisible` is only a wish, as a blocked opponent is never offered a game. `isFakePlayer`
  // takes away the entry for blocking.
  void Init(const QString& friendCode, const QString& name,
            const dto::PlayerProfileResponseDto& profile, bool isPlayVisible,
            bool isFakePlayer = false);
  void InitForFakePlayer();

  Q_INVOKABLE void OnPlayClick();
  Q_INVOKABLE void OnBackClick();
  Q_INVOKABLE void OpenWidePicture() override;
  // Passes on what the last `Init` stored, so the panel does not ask the server again.
  Q_INVOKABLE void OpenReport() { reportController_->Show(isOpponentBlocked_, friendCode_); }
  // Changes only the animator's state, not the friendship itself.
  Q_INVOKABLE void setOpponentRelationship(bool isFriend);

 private:
  void ShowHeadToHead(const dto::PlayerProfileResponseDto& profile);
  void ShowActions(const dto::PlayerProfileResponseDto& profile, bool isPlayVisible);

  // `Init` uses these pointers without checking them, so QML has to assign them first.
  SceneObject* mainContainer_ = nullptr;
  SceneObject* privateAccountContainer_ = nullptr;
  SceneObject* buttonsPlayFavoriteContainer_ = nullptr;
  SceneObject* playButton_ = nullptr;
  SceneObject* playText_ = nullptr;
  SceneObject* blackListProfile_ = nullptr;
  Label* playerBlockedText_ = nullptr;
  FavoriteController* favoriteController_ = nullptr;
  StatsHistoryController* statsHistoryController_ = nullptr;
  ApplyLevelImage* theirLevel_ = nullptr;
  ApplyMedalImage* theirMedal_ = nullptr;
  PopupContainerReportController* reportController_ = nullptr;
  // Empty for the computer.
  QString friendCode_;
  // True for each status but `NONE`, so it does not tell who made the block. `ShowActions` reads
  // that from the reply.
  bool isOpponentBlocked_ = false;
};

}  // namespace tavlin
