/*
 * Compares one boolean setting with `invert` when the component starts, and switches the object
 * off if they differ; nothing here switches it on again.
 */
#include "foundation/config/de_activate_on_config_parameter_script.h"

#include "foundation/config/config_manager.h"

namespace tavlin {

TAVLIN_QML_TYPE(DeActivateOnConfigParameterScript)

void DeActivateOnConfigParameterScript::Start() {
  const AbstractConfigAsset& settings = config ? *config : ConfigManager::Config();
  if (settings.GetBoolean(configParameter) != invert) SetActive(object(), false);
}

}  // namespace tavlin

#include "moc_de_activate_on_config_parameter_script.cpp"
