#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "foundation/services/svc.h"
#include "protocol/dto/dto_fwd.h"
#include "server_client/config/remote_settings.h"

namespace tavlin {

/// The remote configuration. The start-up waits for it, so that everything later can read its
/// settings synchronously.
class SvcConfigManager : public Svc<SvcConfigManager>, public RemoteSettings {
 public:
  void Init() { GetAppConfigFromServer(); }
  /// A failure shows a popup from which the player can try again.
  void GetAppConfigFromServer();
  /// Takes over a reply's version and settings.
  void ParseDto(const dto::PropertiesDto& reply);

  /// Whether the last fetch has succeeded.
  bool Initialized() const { return initialized_; }
  /// The version that the last reply gave.
  const std::optional<QString>& Version() const { return version_; }

  void OnApplicationPause(bool isPaused) override;

  /// Raised after each reply has been read.
  Event<> OnConfigChanged;

 private:
  void OnGetDataSuccess(const std::shared_ptr<dto::PropertiesDto>& reply);
  void OnGetDataFailed(const std::shared_ptr<dto::ErrorResponseDto>& error);
  void OnRetryPressed();

  bool initialized_ = false;
  std::optional<QString> version_;
};

}  // namespace tavlin
