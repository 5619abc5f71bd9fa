/*
 * Indexes the configurations by bundle id and forwards each access to the one whose id is current
 * at that moment.
 */
#include "foundation/config/switch_between_config_asset.h"

namespace tavlin {

SwitchBetweenConfigAsset::SwitchBetweenConfigAsset(
    QString currentbundleId, const std::vector<BundleIdToAbstractConfig>& subconfigs)
    : currentbundleId_(std::move(currentbundleId)) {
  for (const auto& [id, config] : subconfigs) {
    if (subconfigDico_.contains(id)) throw Error(Format("Bundle: {0} is defined twice", id));
    subconfigDico_[id] = config;
  }
}

AbstractConfigAsset& SwitchBetweenConfigAsset::For(const QString& /*key*/) const {
  const auto config = subconfigDico_.value(currentbundleId_);
  // An unknown current id shows up here, at the first access, and the error names the id, not the
  // setting.
  if (!config) throw KeyNotFoundError(currentbundleId_);
  return *config;
}

}  // namespace tavlin
