/*
 * Searches the configurations in order; `For` turns a failed search into an exception, while
 * `HasKey` reports it as false.
 */
#include "foundation/config/union_config_asset.h"

namespace tavlin {

AbstractConfigAsset& UnionConfigAsset::For(const QString& key) const {
  if (AbstractConfigAsset* config = Find(key)) return *config;
  throw KeyNotFoundError(key);
}

AbstractConfigAsset* UnionConfigAsset::Find(const QString& key) const {
  for (const auto& config : subconfigs_) {
    if (config->HasKey(key)) return config.get();
  }
  return nullptr;
}

}  // namespace tavlin
