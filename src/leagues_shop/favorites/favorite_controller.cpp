/*
 * Flips a favourite star on screen at once, sends the matching add or remove request, and settles
 * the star when the answer comes. Two values carry the state: what the star shows and what the
 * server last answered. A count of unanswered clicks decides when the second overrides the first.
 * Init has to run before a toggle, since requests go out under the friend code it stores.
 */
#include "leagues_shop/favorites/favorite_controller.h"

#include "analytics/tavlin_events.h"
#include "foundation/app_globals.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {
namespace {

constexpr double kFavoriteSoundDelay = 0.5;
constexpr double kUnfavoriteSoundDelay = 0.3;

bool IsOn(const char* level) { return TavlinAppRoot::Root()->GetCurrentLevelName() == level; }

}  // namespace

TAVLIN_QML_TYPE(FavoriteController)

void FavoriteController::Init(bool isFavorite, const QString& friendCode) {
  friendCode_ = friendCode;
  serverFavorite_ = isFavorite;
  SetIsFavorite(isFavorite);
  if (auto* animator = GetComponent<Animator>()) {
    animator->SetBool("added", isFavorite);
    animator->SetTrigger("inited");
  }
}

void FavoriteController::SetIsFavorite(bool isFavorite) {
  // The new value is already stored when the signal goes out, so a handler that reads the property
  // sees it; setting the same value again emits nothing.
  if (std::exchange(isFavorite_, isFavorite) != isFavorite) emit isFavoriteChanged();
}

void FavoriteController::ToggleFavorite() {
  SetIsFavorite(!isFavorite_);
  if (IsOn(AppGlobals::LEVEL_OPPONENTS)) TavlinEvents::OpponentProfileFavorite(isFavorite_);
  if (IsOn(AppGlobals::LEVEL_END_GAME)) TavlinEvents::EndOfGameAddFavorite(isFavorite_);

  // Counted before the request is sent, so that an answer, however soon it comes, finds its own
  // click in the count.
  ++pending_;
  auto& friends = SvcPlayerFriendsStats::Instance();
  const auto onFailed = Weak(this, &FavoriteController::OnUpdateFailed);
  if (isFavorite_) {
    SvcSound::Instance().Play(favoriteAudio_, kFavoriteSoundDelay);
    friends.AddFriend(friendCode_, Weak(this, &FavoriteController::OnAddFriendSuccess), onFailed);
  } else {
    SvcSound::Instance().Play(unfavoriteAudio_, kUnfavoriteSoundDelay);
    friends.RemoveFriend(friendCode_, Weak(this, &FavoriteController::OnDeleteFriendSuccess),
                         onFailed);
  }
}

void FavoriteController::OnAddFriendSuccess() {
  OnAnswered(true);
  TellOpponentsScreen(true);
  emit addedToFriends();
}

void FavoriteController::OnDeleteFriendSuccess() {
  OnAnswered(false);
  TellOpponentsScreen(false);
  emit deletedFromFriends();
}

void FavoriteController::OnUpdateFailed() {
  // A later click may already have flipped the star again: it goes back to the server's state,
  // whatever it shows.
  --pending_;
  SetIsFavorite(serverFavorite_);
  emit updateFromFriendsFailed();
  // The server may have made the change all the same: its list, when it comes, says so.
  auto& friends = SvcPlayerFriendsStats::Instance();
  // Removing first keeps one handler per controller, even when two requests fail before the list
  // comes.
  friends.OnPlayerDataUpdated.Remove(this);
  friends.OnPlayerDataUpdated.Add(this, [this] {
    SvcPlayerFriendsStats::Instance().OnPlayerDataUpdated.Remove(this);
    // The handler has unsubscribed by now, so a list that arrives during a later click is skipped
    // and that click's own answer settles the star.
    if (pending_ > 0) return;
    serverFavorite_ = SvcPlayerFriendsStats::Instance().IsFriend(friendCode_);
    SetIsFavorite(serverFavorite_);
  });
}

void FavoriteController::OnAnswered(bool isFavorite) {
  // With an add and then a remove unanswered, pending_ is 2: the add's answer lowers it to 1 and
  // leaves the star off, the remove's lowers it to 0 and sets the star to false.
  serverFavorite_ = isFavorite;
  // While a later click is unanswered, the star shows what it asked for.
  if (--pending_ == 0) SetIsFavorite(serverFavorite_);
}

void FavoriteController::TellOpponentsScreen(bool isFavorite) {
  if (!IsOn(AppGlobals::LEVEL_OPPONENTS)) return;
  if (auto* screen = tavlin::GetComponent<IOpponentsScreen>(TavlinAppRoot::Root()->CurrentView())) {
    screen->OnOpponentFavoriteStatusChanged(friendCode_, isFavorite);
    screen->RefreshCurrentTab();
  }
}

}  // namespace tavlin

#include "moc_favorite_controller.cpp"
