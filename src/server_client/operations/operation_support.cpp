/*
 * Builds the parameters that operations share and gives a key to requests that must take effect
 * once. Player, language, settings version and device are read anew on each call, so a request
 * carries what holds when it is built.
 */
#include "server_client/operations/operation_support.h"

#include "engine/core/random.h"
#include "foundation/config/config_manager.h"
#include "foundation/model/app_context.h"
#include "foundation/system/system_utils.h"
#include "server_client/config/svc_config_manager.h"

namespace tavlin::operations {

// A null text marks the parameter as one to leave out, so a list of parameters can be written in
// one expression without branches.
Parameter When(bool condition, Parameter parameter) {
  if (!condition) parameter.text = QString();
  return parameter;
}

Parameter IfNotEmpty(const char* key, const QString& text) {
  return When(!text.isEmpty(), {key, text});
}

Parameter IfPositive(const char* key, qint64 id) { return When(id > 0, {key, id}); }

Parameter PlayerId(qint64 player_id) { return {CC::PLAYER_ID_PARAMETER_KEY, player_id}; }

Parameter LocalPlayerId() { return PlayerId(AppContext::Instance().LocalPlayerId()); }

// Uses the same key as `InterfaceLanguage`, so a request takes one of the two.
Parameter GameLanguage() {
  return {CC::LOCALE_PARAMETER_KEY, AppContext::Instance().UserSettings().GameLocale()};
}

Parameter InterfaceLanguage() {
  return {CC::LOCALE_PARAMETER_KEY, AppContext::Instance().UserSettings().Locale()};
}

Parameter SettingsVersion() {
  return {CC::CONFIG_VERSION_PARAMETER_KEY, SvcConfigManager::Instance().Version()};
}

Parameter Udid() { return {CC::DEVICE_UDID_PARAMETER_KEY, SystemUtils::GetUDID()}; }

Parameter AppPackage() {
  return {CC::APP_PACKAGE_PARAMETER_KEY, ConfigManager::BUNDLE_IDENTIFIER()};
}

RequestParameters Once(RequestParameters parameters, const QString& key) {
  parameters.Add({CC::REQUEST_KEY_PARAMETER_KEY, key});
  return parameters;
}

RequestParameters Distinct(RequestParameters parameters, const QString& key) {
  parameters.MarkDistinct();
  return Once(std::move(parameters), key);
}

}  // namespace tavlin::operations

namespace tavlin {

// `Id128` gives 32 hexadecimal digits without braces or hyphens.
QString NewRequestKey() { return Random::Guid().toString(QUuid::Id128); }

}  // namespace tavlin
