/*
 * Puts either a default avatar or a downloaded picture on the raw image. SetTexture and
 * SetDisplayMode both store displayMode_ and then call HandleChanged, which turns the mode into a
 * resource path or leaves a loaded picture alone. ResetLoad goes through the same path with the
 * mode UNKNOWN.
 */
#include "shell/images/raw_image_loader.h"

#include "engine/core/format.h"
#include "engine/ui/picture.h"
#include "foundation/colors/color_util.h"

namespace tavlin {

TAVLIN_QML_TYPE(RawImageLoader)

QString DefaultAvatars::GetTexture(EAvatarType avatarType) {
  // Indexed by the value of EAvatarType, so the order must follow that enum: BY_COLOR_2 is 2 and
  // gives "avatars/blue". An index outside the list gives an empty name and so no path.
  static const QStringList kNames{"unknown",  "pink",       "blue",       "orange",    "green",
                                  "computer", "computer_1", "computer_2", "computer_3"};
  const QString name = kNames.value(static_cast<int>(avatarType));
  return name.isEmpty() ? name : "avatars/" + name;
}

// Levels from 8 up give REMOTE_AI_3, 5 to 7 REMOTE_AI_2, and lower ones, negative included,
// REMOTE_AI_1.
RawImageLoader::EDisplayMode RawImageLoader::FromRemoteAiLevel(int level) {
  if (level >= 8) return EDisplayMode::REMOTE_AI_3;
  return level < 5 ? EDisplayMode::REMOTE_AI_1 : EDisplayMode::REMOTE_AI_2;
}

void RawImageLoader::ResetLoad() { SetDisplayMode(EDisplayMode::UNKNOWN); }

void RawImageLoader::SetTexture(const QImage& texture) {
  BasicImageLoader::SetTexture(texture);
  displayMode_ = texture.isNull() ? EDisplayMode::UNKNOWN : EDisplayMode::LOADED_PICTURE;
  HandleChanged();
}

// Names the base class's ResetLoad explicitly, because this class's override would call straight
// back into here.
void RawImageLoader::SetDisplayMode(EDisplayMode displayMode) {
  // A download under way belongs to whoever was shown before.
  if (displayMode != EDisplayMode::LOADED_PICTURE) BasicImageLoader::ResetLoad();
  displayMode_ = displayMode;
  HandleChanged();
}

void RawImageLoader::SetPlayerColorName(const QString& color) {
  ColorUtil::TryParse(color, playerColor_);
}

void RawImageLoader::HandleChanged() {
  using DefaultAvatars::EAvatarType;
  const auto show = [this](EAvatarType type) {
    const QString path = DefaultAvatars::GetTexture(type);
    if (!path.isEmpty() && GetRawImage()) GetRawImage()->SetSource(path);
  };
  switch (displayMode_) {
    case EDisplayMode::DEFAULT_BY_COLOR:
      // The colour is cast by its number, so the values of both enums have to agree.
      return show(static_cast<EAvatarType>(playerColor_));
    case EDisplayMode::LOADED_PICTURE:
      return;
    case EDisplayMode::REMOTE_AI:
      return show(EAvatarType::REMOTE_AI);
    case EDisplayMode::REMOTE_AI_1:
      return show(EAvatarType::REMOTE_AI_1);
    case EDisplayMode::REMOTE_AI_2:
      return show(EAvatarType::REMOTE_AI_2);
    case EDisplayMode::REMOTE_AI_3:
      return show(EAvatarType::REMOTE_AI_3);
    case EDisplayMode::UNKNOWN:
      return show(EAvatarType::UNKNOWN);
  }
  throw Error(Format("The display mode {0} is out of range", displayMode_));
}

void RawImageLoader::Awake() {
  // A picture set before waking stays; only an empty image gets the default.
  if (GetRawImage() && GetRawImage()->empty()) HandleChanged();
}

}  // namespace tavlin

#include "moc_raw_image_loader.cpp"
