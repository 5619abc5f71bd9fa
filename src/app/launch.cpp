#include "app/launch.h"

#include <QLocale>

#include <clocale>

#include "app/built_in_server.h"
#include "app/connect_features.h"
#include "app/install_accounts.h"
#include "app/install_ads.h"
#include "app/install_analytics.h"
#include "app/install_platform.h"
#include "app/install_server_client.h"
#include "app/install_shell.h"
#include "app/options.h"
#include "app/startup_steps.h"
#include "app/text_translator.h"
#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "engine/scene/templates.h"
#include "foundation/config/config_manager.h"
#include "game_board/skins/gameboard_skin_controller.h"
#include "platform/storage/data_folder.h"

namespace tavlin {
namespace {

constexpr auto kServerSetting = "GAME_SERVER_URL";
constexpr auto kPushSetting = "PUSH_URL";
/// Stands for a push address that nobody has named. An empty one, named, turns push off.
constexpr auto kPushUntold = "untold";
constexpr auto kPushPath = "/push/poll";

/// Numbers and dates are written and read alike on every device.
void UseInvariantCulture() {
  QLocale::setDefault(QLocale::c());
  std::setlocale(LC_NUMERIC, "C");
}

void ApplySettings(const Options& options) {
  // Set first, to tell afterwards whether the user has named a server or a push channel.
  ConfigManager::Override(kServerSetting, "");
  ConfigManager::Override(kPushSetting, kPushUntold);
  ConfigManager::OverrideFromFile(Wiring::Get<IDataFolder>().FilePath("config.json"));
  try {
    for (const auto& [key, text] : options.settings) ConfigManager::Override(key, text);
  } catch (const Error& error) {
    throw OptionError(error.message());
  }
  if (!options.server.isEmpty()) ConfigManager::Override(kServerSetting, options.server);
}

/// Unless told otherwise, the client listens where the game server offers its push channel.
void ListenToServerUnlessTold() {
  if (ConfigManager::Config().GetString(kPushSetting) != kPushUntold) return;
  ConfigManager::Override(kPushSetting, ConfigManager::GAME_SERVER_URL() + kPushPath);
}

void StartLocalServer() {
  const QString& url = Global<BuiltInServer>().Url();
  Log::Info("[Launch] The local server listens on {0}", url);
  ConfigManager::Override(kServerSetting, url);
}

}  // namespace

void Launch(const Options& options) {
  UseInvariantCulture();
  InstallPlatform(options.data_dir);
  ApplySettings(options);
  if (ConfigManager::GAME_SERVER_URL().isEmpty()) StartLocalServer();
  ListenToServerUnlessTold();

  Global<TextTranslator>();
  InstallServerClient();
  InstallAnalytics();
  InstallShell(options.launch_notification);
  GameboardSkinController::Install();
  InstallAds();
  InstallAccounts();
  InstallStartupSteps();
  ConnectFeatures();
  KeepRoomForBanner(Instantiate(QString("scenes/Startup")));
}

}  // namespace tavlin
