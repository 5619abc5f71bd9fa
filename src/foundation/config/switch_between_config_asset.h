#pragma once

#include <QHash>

#include <memory>
#include <vector>

#include "foundation/config/forwarding_config_asset.h"

namespace tavlin {

struct BundleIdToAbstractConfig {
  QString bundleID;
  std::shared_ptr<AbstractConfigAsset> config;
};

/// One configuration for each flavour of the build, of which the current id picks one.
class SwitchBetweenConfigAsset final : public ForwardingConfigAsset {
 public:
  /// Throws when two entries share an id.
  SwitchBetweenConfigAsset(QString currentbundleId,
                           const std::vector<BundleIdToAbstractConfig>& subconfigs);

  const QString& CurrentbundleId() const { return currentbundleId_; }
  void SetCurrentbundleId(const QString& id) { currentbundleId_ = id; }

  bool HasKey(const QString& key) const override { return For(key).HasKey(key); }
  void SetBoolToTrue(const QString& key) { SetBool(key, true); }
  void SetBoolToFalse(const QString& key) { SetBool(key, false); }

 private:
  AbstractConfigAsset& For(const QString& key) const override;

  QString currentbundleId_;
  QHash<QString, std::shared_ptr<AbstractConfigAsset>> subconfigDico_;
};

}  // namespace tavlin
