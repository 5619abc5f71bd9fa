#pragma once

#include "foundation/colors/player_color.h"
#include "shell/images/basic_image_loader.h"

namespace tavlin {

/// The pictures for players who have none.
namespace DefaultAvatars {

enum class EAvatarType : qint16 {
  UNKNOWN,
  BY_COLOR_1,
  BY_COLOR_2,
  BY_COLOR_3,
  BY_COLOR_4,
  REMOTE_AI,
  REMOTE_AI_1,
  REMOTE_AI_2,
  REMOTE_AI_3
};

/// The image's resource path; empty for a type that has none.
QString GetTexture(EAvatarType avatarType);

}  // namespace DefaultAvatars

/// Loads a player's picture, and shows a default one by colour or by the computer's level
/// meanwhile.
class RawImageLoader : public BasicImageLoader {
  Q_OBJECT

 public:
  enum class EDisplayMode {
    DEFAULT_BY_COLOR,
    LOADED_PICTURE,
    REMOTE_AI,
    REMOTE_AI_1,
    REMOTE_AI_2,
    REMOTE_AI_3,
    UNKNOWN
  };

  static EDisplayMode FromRemoteAiLevel(int level);

  void ResetLoad() override;
  /// A null texture brings the unknown player's picture back.
  void SetTexture(const QImage& texture) override;

  EDisplayMode displayMode() const { return displayMode_; }
  void SetDisplayMode(EDisplayMode displayMode);
  /// Takes effect with the next change of the mode.
  void SetPlayerColorName(const QString& color);
  void HandleChanged();

 protected:
  void Awake() override;

 private:
  EPlayerColor playerColor_ = EPlayerColor::GREY;
  EDisplayMode displayMode_ = EDisplayMode::UNKNOWN;
};

}  // namespace tavlin
