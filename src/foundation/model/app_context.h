#pragma once

#include <QObject>

#include <memory>

#include "engine/core/event.h"
#include "foundation/model/player.h"
#include "foundation/model/user_settings.h"
#include "protocol/dto/dto_fwd.h"

namespace tavlin {

class GameContext;

/// Says whether the player's inventory holds the stop-ads feature. It lives in a higher layer.
class IStopAdsSource {
 public:
  virtual ~IStopAdsSource() = default;
  virtual bool IsStopAdsEnabled() const = 0;
};

/// The local player, the settings and the game being shown. It loads the first two from `UserData`
/// and writes their changes back.
class AppContext : public QObject {
 public:
  static AppContext& Instance();

  /// Null until somebody has signed in.
  std::shared_ptr<Player> LocalPlayer() const { return localPlayer_; }
  void SetLocalPlayer(std::shared_ptr<Player> player);
  qint64 LocalPlayerId() const { return localPlayer_ ? localPlayer_->PlayerId : 0; }
  qint64 LocalUserId() const { return localPlayer_ ? localPlayer_->UserId : 0; }
  bool IsStopAdsEnabled() const;

  tavlin::UserSettings& UserSettings() { return userSettings_; }

  /// Null while no game is open.
  std::shared_ptr<tavlin::GameContext> GameContext() const { return gameContext_; }
  void SetupGameContext(const dto::Ref<dto::GameDataWithReplayResponseDto>& game);
  void ClearGameContext() { gameContext_.reset(); }

  /// Wipes every stored preference and starts again from the device's defaults.
  void Reset();

  /// Not raised when a player is replaced by one with the same id.
  Event<> OnLocalPlayerChanged;

 private:
  AppContext() = default;

  void Load();
  void LoadLocalPlayer();
  void Watch(std::shared_ptr<Player> player);
  void SaveLocalPlayer() const;
  void SaveSettings() const;

  std::shared_ptr<Player> localPlayer_;
  tavlin::UserSettings userSettings_;
  std::shared_ptr<tavlin::GameContext> gameContext_;
};

}  // namespace tavlin
