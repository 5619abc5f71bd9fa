#pragma once

#include <QString>
#include <QVariantMap>

#include "foundation/config/abstract_config_asset.h"

namespace tavlin {

/// The deployment settings: the current flavour of assets/config/Bundles.json, then
/// assets/config/Common.json, where a new setting is one more line.
class ConfigManager {
 public:
  static AbstractConfigAsset& Config();

  /// Lays a value over an authored setting, reading `text` as that setting's type. Throws an
  /// `Error` fit to show for an unknown key or a text of the wrong type.
  static void Override(const QString& key, const QString& text);
  /// The same for each member of the JSON object in a file. A missing file changes nothing.
  static void OverrideFromFile(const QString& path);

  static QString PRODUCT_NAME() { return Config().GetString("PRODUCT_NAME"); }
  static QString BUNDLE_IDENTIFIER() { return Config().GetString("BUNDLE_IDENTIFIER"); }
  /// The version of the running program.
  static QString BUNDLE_VERSION();
  static QString GOOGLE_SIGN_IN_WEB_CLIENT_ID() {
    return Config().GetString("GOOGLE_SIGN_IN_WEB_CLIENT_ID");
  }
  static bool DEBUG_ENABLED() { return Config().GetBoolean("DEBUG_ENABLED"); }
  static QString ADJUST_TOKEN() { return Config().GetString("ADJUST_TOKEN_ANDROID"); }
  static bool ADJUST_ENVIRONMENT_USE_SANDBOX() {
    return Config().GetBoolean("ADJUST_ENVIRONMENT_USE_SANDBOX");
  }
  static std::optional<QVariantMap> ADJUST_SECRET() {
    return Config().GetObject<QVariantMap>("ADJUST_SECRET_ANDROID");
  }
  static QString GAME_SERVER_URL() { return Config().GetString("GAME_SERVER_URL"); }
  static QString CONTACT_MAIL() { return Config().GetString("CONTACT_MAIL"); }
  static QString CONTESTED_CONTACT_MAIL() { return Config().GetString("CONTESTED_CONTACT_MAIL"); }
  static QString REPORT_PLAYER_CONTACT_MAIL() {
    return Config().GetString("REPORT_PLAYER_CONTACT_MAIL");
  }
};

}  // namespace tavlin
