#pragma once

#include <optional>

#include "engine/core/event.h"
#include "foundation/services/svc.h"
#include "server_client/config/remote_settings.h"

namespace tavlin {

/// The remote configuration. The start-up waits for it, so that everything later can read its
/// settings synchronously.
class SvcConfigManager : public Svc<SvcConfigManager>, public RemoteSettings {
 public:
  /// Whether the last fetch has succeeded.
  bool Initialized() const { return initialized_; }
  /// The version that the last reply gave.
  const std::optional<QString>& Version() const { return version_; }

  /// Raised after each reply has been read.
  Event<> OnConfigChanged;

 private:
  bool initialized_ = false;
  std::optional<QString> version_;
};

}  // namespace tavlin
