/*
 * Fills an opponent row from one of three sources, all ending in the same Init, and handles its
 * star. The flag and the drawn star are separate: the star catches up when the row becomes visible
 * or UpdateFavoriteDisplay is called. SetFavorite sends a change to the server, and
 * OnFavoriteChanged applies the result and tells the listeners.
 */
#include "home/opponents/opponent_entry.h"

#include "accounts/profile/svc_profile.h"
#include "analytics/tavlin_events.h"
#include "engine/scene/qml_type.h"
#include "server_client/player_data/svc_player_friends_stats.h"

namespace tavlin {

TAVLIN_QML_TYPE(OpponentEntry)

void OpponentEntry::Init(const dto::OpponentDto& opponent) {
  opponent_ = opponent;
  object()->setObjectName(opponent.publicId);
  playerImageController_->SetLevelAndMedal(opponent.level, dto::MedalTypeDto::UNKNOWN);
}

void OpponentEntry::Init(const dto::FriendsStatsListItemDto& favorite) {
  Init(dto::OpponentDto{.name = favorite.opponentName,
                        .picture = favorite.opponentPictureUrl,
                        .publicId = favorite.publicId,
                        .level = favorite.opponentLevel});
  // Set after the shared Init, which leaves the flag alone.
  isFavorite_ = true;
}

void OpponentEntry::Init(const OpponentEntry& other) {
  Init(other.opponent_);
  isFavorite_ = other.isFavorite_;
}

void OpponentEntry::OnVisible() {
  ItemInScrollableList::OnVisible();
  // The flag may have changed while the row was out of view, so the star jumps to it without an
  // animation.
  UpdateFavoriteDisplay(isFavorite_, /*immediateTransition=*/true);
}

void OpponentEntry::ApplyDelayedData() {
  if (!opponent_.picture.isEmpty()) playerImageController_->LoadImageFromURL(opponent_.picture);
}

void OpponentEntry::UpdateFavoriteDisplay(bool favorite, bool immediateTransition) {
  constexpr auto kChecked = "IsChecked";
  // Returns before the trigger is set, so none is left over for a later change.
  if (favoriteCheckAnimator_->GetBool(kChecked) == favorite) return;
  if (immediateTransition) favoriteCheckAnimator_->SetTrigger("ImmediateTransition");
  favoriteCheckAnimator_->SetBool(kChecked, favorite);
}

void OpponentEntry::SetFavorite(bool favorite) {
  // The flag changes only on success, so a second press before the reply would repeat the same
  // request. The button stays off until then.
  favoriteButton_->SetInteractable(false);
  const auto onDone = Weak(this, [this, favorite] { OnFavoriteChanged(favorite); });
  const auto onFail = Weak(this, [this] { favoriteButton_->SetInteractable(true); });
  SvcPlayerFriendsStats& friends = SvcPlayerFriendsStats::Instance();
  if (favorite) {
    friends.AddFriend(PublicId(), onDone, onFail);
  } else {
    friends.RemoveFriend(PublicId(), onDone, onFail);
  }
}

void OpponentEntry::OnFavoriteChanged(bool favorite) {
  if (favorite) {
    TavlinEvents::OpponentsAddFavorite();
  } else {
    TavlinEvents::OpponentsRemoveFavorite();
  }
  // Set before the event, whose listeners may copy this row along with its flag.
  isFavorite_ = favorite;
  UpdateFavoriteDisplay(favorite, /*immediateTransition=*/false);
  FavoriteStatusChanged(PublicId(), favorite);
  favoriteButton_->SetInteractable(true);
}

void OpponentEntry::OnPicturePressed() {
  TavlinEvents::OpponentsProfile();
  SvcProfile::Instance().ShowProfile(PublicId(), opponent_.name, /*isPlayVisible=*/true,
                                     /*isAutoAddAvailable=*/true);
}

}  // namespace tavlin

#include "moc_opponent_entry.cpp"
