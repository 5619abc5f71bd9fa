#pragma once

#include <memory>
#include <vector>

#include "foundation/config/forwarding_config_asset.h"

namespace tavlin {

/// Configurations in order of priority: the first that has a key answers for it.
class UnionConfigAsset final : public ForwardingConfigAsset {
 public:
  explicit UnionConfigAsset(std::vector<std::shared_ptr<AbstractConfigAsset>> subconfigs)
      : subconfigs_(std::move(subconfigs)) {}

  bool HasKey(const QString& key) const override { return Find(key) != nullptr; }

 private:
  AbstractConfigAsset& For(const QString& key) const override;
  AbstractConfigAsset* Find(const QString& key) const;

  std::vector<std::shared_ptr<AbstractConfigAsset>> subconfigs_;
};

}  // namespace tavlin
