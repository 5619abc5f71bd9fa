/*
 * Looks achievement ids up by key in a JSON asset, whose parsed form sits in a struct reached
 * through `Global`.
 */
#include "leagues_shop/achievements/achievements_manager.h"

#include "engine/core/global.h"
#include "foundation/config/common_config_asset.h"
#include "foundation/config/json_object.h"

namespace tavlin {
namespace {

struct AchievementIds {
  CommonConfigAsset config{LoadJsonAsset("config/Achievements.json")};
};

}  // namespace

QString AchievementsManager::Id(const QString& key) {
  return Global<AchievementIds>().config.GetString(key);
}

}  // namespace tavlin
