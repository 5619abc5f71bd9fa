#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "protocol/dto/friends.h"
#include "protocol/dto/players.h"
#include "shell/images/player_image_controller.h"
#include "shell/labels/localized_text.h"
#include "shell/lists/item_in_scrollable_list.h"

namespace tavlin {

/// A row of the opponents screen: the avatar opens the profile, and the star makes a favourite.
class OpponentEntry : public ItemInScrollableList {
  Q_OBJECT
  Q_PROPERTY(tavlin::Animator* favoriteCheckAnimator MEMBER favoriteCheckAnimator_)
  Q_PROPERTY(tavlin::Label* nameLabel MEMBER nameLabel_)
  Q_PROPERTY(tavlin::Button* favoriteButton MEMBER favoriteButton_)
  Q_PROPERTY(tavlin::PlayerImageController* playerImageController MEMBER playerImageController_)

 public:
  void Init(const dto::OpponentDto& opponent);
  void Init(const dto::FriendsStatsListItemDto& favorite);
  void Init(const OpponentEntry& other);

  const QString& PublicId() const { return opponent_.publicId; }
  bool IsFavorite() const { return isFavorite_; }
  /// Sets the flag, and leaves the star as it is.
  void UpdateFavoriteStatus(bool favorite) { isFavorite_ = favorite; }
  void UpdateFavoriteDisplay(bool favorite, bool immediateTransition);
  /// Asks the server, and changes nothing when it refuses.
  void SetFavorite(bool favorite);

  Q_INVOKABLE void OnFavoritePressed() { SetFavorite(!isFavorite_); }
  Q_INVOKABLE void OnPicturePressed();

  void OnVisible() override;

  Event<QString, bool> FavoriteStatusChanged;

 private:
  void ApplyImmediateData() override { ShowPlayerName(nameLabel_, opponent_.name); }
  void ApplyDelayedData() override;
  void OnFavoriteChanged(bool favorite);

  Animator* favoriteCheckAnimator_ = nullptr;
  Label* nameLabel_ = nullptr;
  Button* favoriteButton_ = nullptr;
  PlayerImageController* playerImageController_ = nullptr;

  dto::OpponentDto opponent_;
  bool isFavorite_ = false;
};

}  // namespace tavlin
