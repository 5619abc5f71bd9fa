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

/// Makes an opponent a favourite or no longer one; see `FavoriteToggle`. The change shows at once,
/// and is taken back when the server refuses it.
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
  void TellOpponentsScreen(bool isFavorite);

  AudioSource* favoriteAudio_ = nullptr;
  AudioSource* unfavoriteAudio_ = nullptr;
  QString friendCode_;
  bool isFavorite_ = false;
};

}  // namespace tavlin
