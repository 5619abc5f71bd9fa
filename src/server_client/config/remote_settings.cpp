#include "server_client/config/remote_settings.h"

#include "foundation/config/config_manager.h"

namespace tavlin {

// Out of line, so that the table is compiled once and not by every reader.
RemoteSettings::RemoteSettings() = default;

bool RemoteSettings::DebugToolsEnabled() const {
  return debug_tools_enabled_() && ConfigManager::DEBUG_ENABLED();
}

}  // namespace tavlin
