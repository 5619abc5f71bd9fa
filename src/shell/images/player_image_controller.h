#pragma once

#include "protocol/dto/dto_fwd.h"
#include "shell/images/raw_image_loader.h"

namespace tavlin {

/// The level badge and the medal of an avatar, which belong to the profiles.
class ILevelImage {
 public:
  virtual ~ILevelImage() = default;
  virtual void Init(int level) = 0;
};

class IMedalImage {
 public:
  virtual ~IMedalImage() = default;
  virtual void SetMedalType(dto::MedalTypeDto type) = 0;
};

/// An avatar with its level badge and medal, filled from any of the server's records of a player.
class PlayerImageController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::RawImageLoader* avatar MEMBER avatarImageLoaded_)
  /// Objects with an `ILevelImage` and an `IMedalImage` in them; either may be absent.
  Q_PROPERTY(QQuickItem* levelImage MEMBER levelImage_)
  Q_PROPERTY(QQuickItem* medalImage MEMBER medalImage_)

 public:
  void SetLevelAndMedal(int level, dto::MedalTypeDto medalType);
  void SetWithUrlLevelMedal(const QString& url, int level, dto::MedalTypeDto medalType);

  void SetWithDto(const dto::OpponentDto& opponent);
  void SetWithDto(const dto::FriendsStatsListItemDto& item);
  void SetWithDto(const dto::PlayerSuggestionDto& suggestion);
  void SetWithDto(const dto::ListGameItemDto& game);
  void SetWithDto(dto::GameTypeDto type, const dto::PlayerInfoDto& player, bool showLevel);
  void SetWithDto(const dto::PlayerInfoDto& player, bool showLevel);

  void LoadImageFromURL(const QString& url, BasicImageLoader::OnDone onDone = {});
  QImage GetAvatarTexture() const { return avatarImageLoaded_->GetTexture(); }
  void SetAvatarTexture(const QImage& texture) { avatarImageLoaded_->SetTexture(texture); }
  void HideLevelAndMedal();

 private:
  RawImageLoader* avatarImageLoaded_ = nullptr;
  SceneObject* levelImage_ = nullptr;
  SceneObject* medalImage_ = nullptr;
};

}  // namespace tavlin
