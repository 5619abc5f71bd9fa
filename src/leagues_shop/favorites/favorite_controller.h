#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

namespace tavlin {

/// The opponents screen, as far as a favourite toggle must keep it in step.
class IOpponentsScreen {
 public:
  virtual ~IOpponentsScreen() = default;

  virtual void OnOpponentFavoriteStatusChanged(const QString& friendCode, bool isFavorite) = 0;
  virtual void RefreshCurrentTab() = 0;
};

/// Makes an opponent a favourite or no longer one; see `FavoriteToggle`. The change shows at once;
/// when the server refuses it, the star shows what the server holds.
class FavoriteController : public Component {
  Q_OBJECT
  Q_PROPERTY(bool isFavorite READ isFavorite WRITE SetIsFavorite NOTIFY isFavoriteChanged)
  Q_PROPERTY(tavlin::AudioSource* favoriteAudio MEMBER favoriteAudio_)
  Q_PROPERTY(tavlin::AudioSource* unfavoriteAudio MEMBER unfavoriteAudio_)

 public:
  Q_INVOKABLE void Init(bool isFavorite, const QString& friendCode);
  Q_INVOKABLE void ToggleFavorite();

  bool isFavorite() const { return isFavorite_; }
  void SetIsFavorite(bool isFavorite);

 signals:
  void isFavoriteChanged();
  void addedToFriends();
  void deletedFromFriends();
  void updateFromFriendsFailed();

 private:
  void OnAddFriendSuccess();
  void OnDeleteFriendSuccess();
  void OnUpdateFailed();
  void OnAnswered(bool isFavorite);
  void TellOpponentsScreen(bool isFavorite);

  AudioSource* favoriteAudio_ = nullptr;
  AudioSource* unfavoriteAudio_ = nullptr;
  QString friendCode_;
  bool isFavorite_ = false;
  /// What the server held at its last answer.
  bool serverFavorite_ = false;
  /// Clicks whose request is unanswered.
  int pending_ = 0;
};

}  // namespace tavlin
