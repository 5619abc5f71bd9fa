#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/config/abstract_config_asset.h"

namespace tavlin {

/// Hides its object when a boolean setting is on, or with `invert` when it is off.
class DeActivateOnConfigParameterScript : public Component {
  Q_OBJECT
  Q_PROPERTY(QString configParameter MEMBER configParameter)
  Q_PROPERTY(bool invert MEMBER invert)

 public:
  /// The deployment settings when it is null.
  std::shared_ptr<AbstractConfigAsset> config;
  QString configParameter;
  bool invert = false;

 protected:
  void Start() override;
};

}  // namespace tavlin
