/*
 * Fills the places for cups, medals and leagues with names, pictures and counts. Cups and medals
 * write their name once, in Start, and Init then sets the state for an amount; a league sets its
 * name and icon together whenever its level is set or it is enabled. Names go through ShowKey.
 */
#include "accounts/statistics/trophy_slots.h"

#include "accounts/badges/badge_images.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/qml_type.h"
#include "foundation/colors/gui_colors.h"
#include "foundation/localization/locale_utils.h"
#include "shell/labels/label_key_constants.h"
#include "shell/labels/localized_text.h"

namespace tavlin {
namespace {

void ShowKey(Label* label, const QString& key) {
  // The function looks the key up each time it is called and holds its own copy of it.
  ShowLocalized(label, [key] { return LocaleUtils::Get(key); });
}

void ShowLeagueName(Label* label, int level) {
  ShowKey(label, LabelKeyConstants::GetLeagueLabelKeyByLevel(level, /*shortVersion=*/true));
}

void ShowSprite(Picture* image, const QString& path) {
  // A path without an image is logged and the picture keeps its present source.
  if (Resources::ImageUrl(path).isEmpty())
    return Log::Error("Fail to load asset at with path: {0}", path);
  image->SetSource(path);
}

}  // namespace

TAVLIN_QML_TYPE(ProfileCupController)
TAVLIN_QML_TYPE(ProfileMedalController)
TAVLIN_QML_TYPE(StatsLeagueController)

void ProfileCupController::Start() { ShowLeagueName(cupName_, cupLevel); }

void ProfileCupController::Init(int amount) {
  SetActive(counter_, amount > 0);
  // Without a win only the counter is hidden; image, number and outline colour are left as they
  // are. The level must be set before this point, since it selects both the image and the colour.
  if (amount <= 0) return;
  ShowSprite(cupImage_, ApplyLeagueLevelImage::SpritePath(ApplyLeagueLevelImage::CUP, cupLevel));
  ShowNumber(counterLabelText_, amount);
  SetColor(counterOutline_, GUIColors::GetColorForLeague(cupLevel));
}

void ProfileMedalController::Start() {
  ShowKey(medalName_, LabelKeyConstants::GetMedalLabelByType(medalType_));
}

void ProfileMedalController::Init(int amount) {
  const bool won = amount > 0;
  // The scene supplies the kind as a plain number, so it is cast before being compared with the
  // enum.
  const auto type = static_cast<dto::MedalTypeDto>(medalType_);
  SetActive(medalImageBestPlayer_, won && type == dto::MedalTypeDto::BEST_PLAYER);
  SetActive(medalImageMostActive_, won && type == dto::MedalTypeDto::MOST_ACTIVE);
  SetActive(medalImageSlot_, !won);
  SetActive(counter_, won);
  ShowNumber(counterLabelText_, amount);
}

void StatsLeagueController::SetLeagueLevel(int level) {
  leagueLevel_ = level;
  // The label is optional, but the icon is needed: level 4 loads the image whose name ends in 4.
  if (txtLeagueName_) ShowLeagueName(txtLeagueName_, level);
  ShowSprite(leagueLevelIco_, Format("textures/league/stats/ico_league_{0}", level));
}

}  // namespace tavlin

#include "moc_trophy_slots.cpp"
