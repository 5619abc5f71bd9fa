/*
 * Binds each platform interface to its desktop class, and gives those that keep files a path
 * inside the data folder. The data folder comes first because the later paths are built from it.
 */
#include "app/install_platform.h"

#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "platform/attribution/local_attribution_sdk.h"
#include "platform/firebase/local_firebase.h"
#include "platform/http/curl_http_client.h"
#include "platform/share/desktop_share_sheet.h"
#include "platform/storage/desktop_data_folder.h"
#include "platform/storage/desktop_user_folder.h"
#include "platform/storage/file_key_value_store.h"
#include "platform/storage/keychain_credential_store.h"
#include "platform/system/desktop_device.h"
#include "platform/system/desktop_url_opener.h"
#include "platform/system/device_capacity.h"
#include "platform/system/device_identifiers.h"

namespace tavlin {

void InstallPlatform(const QString& data_folder) {
  // First, so that its lock is held until everything else has written its last file.
  Wiring::ProvideDefault<IDataFolder, DesktopDataFolder>(data_folder);
  // Asked of the wiring, not built from `data_folder`: if a test has wired a folder of its own,
  // the files below go there and the argument has no effect.
  const IDataFolder& folder = Wiring::Get<IDataFolder>();
  Wiring::ProvideDefault<IUserFolder, DesktopUserFolder>();

  Wiring::ProvideDefault<IKeyValueStore, FileKeyValueStore>(folder.FilePath("preferences.json"));
  Wiring::ProvideDefault<ICredentialStore, KeychainCredentialStore>(folder.Path());
  Wiring::ProvideDefault<IDevice, DesktopDevice>(folder.FilePath("device_id"));
  Wiring::ProvideDefault<IDeviceCapacity, DesktopDeviceCapacity>();
  Wiring::ProvideDefault<IDeviceIdentifiers, DesktopDeviceIdentifiers>();
  Wiring::ProvideDefault<IAttributionSdk, LocalAttributionSdk>();
  Wiring::ProvideDefault<IFirebase, LocalFirebase>();
  Wiring::ProvideDefault<IShareSheet, DesktopShareSheet>();
  // A function, not an address, because `Launch` applies the user's settings after this call: they
  // include config.json, which is found through the data folder wired above. Reading the setting
  // here would miss them.
  Wiring::ProvideDefault<IUrlOpener, DesktopUrlOpener>(
      [] { return QUrl(ConfigManager::Config().GetString("STORE_PAGE_URL")); });
  Wiring::ProvideDefault<IHttpClient, CurlHttpClient>(folder.FilePath("cookies.txt"));
}

}  // namespace tavlin
