/*
 * Turns a level, a league level or a medal type into what a scene object displays. The two level
 * classes clamp the number and go through ShowSprite, which hides the object when the image is
 * missing; the medal class passes its type to an animator. Each class keeps its last value, so
 * that OnEnable can apply it again.
 */
#include "accounts/badges/badge_images.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/qml_type.h"
#include "engine/ui/picture.h"
#include "foundation/colors/gui_colors.h"
#include "server_client/config/svc_config_manager.h"

namespace tavlin {
namespace {

void ShowSprite(SceneObject* image, const QString& path) {
  const bool found = !Resources::ImageUrl(path).isEmpty();
  if (found) {
    GetComponent<Picture>(image)->SetSource(path);
  } else {
    Log::Error("Fail to load asset level with path : " + path);
  }
  SetActive(image, found);
}

}  // namespace

TAVLIN_QML_TYPE(ApplyLevelImage)
TAVLIN_QML_TYPE(ApplyLeagueLevelImage)
TAVLIN_QML_TYPE(ApplyMedalImage)

void ApplyLevelImage::Init(int level) {
  // The upper bound is applied last: with a maximum of 50, 0 becomes 1 and 99 becomes 50.
  level = std::min(std::max(level, 1), SvcConfigManager::Instance().MaxLevel());
  // An empty optional differs from any number, so the first call emits too. The sprite below is
  // set even for an unchanged level, since the size or the ribbon may have changed.
  if (std::exchange(currentLevel_, level) != level) emit levelChanged();
  ShowSprite(object(), isCartouche_
                           ? Format("textures/levels/cartouches/cartouche_{0}", level)
                           : Format("textures/levels/elo_{0}_{1}", level, int{assetSize_}));
}

void ApplyLevelImage::OnEnable() {
  if (currentLevel_) Init(*currentLevel_);
}

QString ApplyLeagueLevelImage::SpritePath(LeagueLevelTypeImage type, int level) {
  // CUP at level 3 gives "textures/league/cups/coupe_3"; whatever is neither LOGO nor CUP gets the
  // blazon.
  const char* name = type == LOGO ? "logo/logo" : type == CUP ? "cups/coupe" : "blazons/champ";
  return Format("textures/league/{0}_{1}", name, level);
}

void ApplyLeagueLevelImage::Init(int level) {
  level_ = std::clamp(level, 0, SvcConfigManager::LeagueMaxLevel());
  ShowSprite(object(), SpritePath(type_, *level_));
  if (applyColor_) SetColor(object(), GUIColors::GetColorForLeague(*level_));
}

void ApplyLeagueLevelImage::OnEnable() {
  if (level_) Init(*level_);
}

void ApplyMedalImage::SetMedalType(dto::MedalTypeDto type) {
  medalType_ = type;
  SetActive(object(), type != dto::MedalTypeDto::UNKNOWN);
  // Called directly, so that an object that was already active gets the new value too; it reads
  // medalType_, which therefore has to be stored first.
  OnEnable();
}

void ApplyMedalImage::OnEnable() {
  if (auto* animator = GetComponent<Animator>())
    animator->SetInteger("medalType", static_cast<int>(medalType_));
}

}  // namespace tavlin

#include "moc_badge_images.cpp"
