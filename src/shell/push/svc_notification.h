#pragma once

#include <QVariantMap>

#include <memory>

#include "engine/core/event.h"

namespace tavlin {

class TavlinPushNotification;

/// The push client: registers this installation's token for the player with the game server, and
/// turns what the platform delivers into typed notifications.
class SvcNotification : public QObject {
 public:
  static SvcNotification& Instance();

  /// Starts listening once Firebase is ready. Throws when that is already known to have failed.
  void Configure();
  /// The registration is sent whenever the player or the token is set and both are known.
  void SetPlayerId(qint64 playerId);

  /// Removes the notifications that the system shows for this app.
  static void ClearNotifications();
  /// The notification that launched the app: null for none, and possibly of unknown type.
  std::unique_ptr<TavlinPushNotification> GetLaunchNotificationAndClear();
  /// The player opened a notification while the app was running.
  void AddWakeUpNotification(const QVariantMap& payload) { Raise(payload, /*isWakeup=*/true); }

  /// Empty for no text and for null, and with a warning for anything else that is no JSON object.
  static QVariantMap ParsePayload(const QString& json);

  /// Whether the server can reach this player by push now: the channel works and the server has
  /// accepted where to send. Without that, a screen that waits for news must ask for it.
  bool IsReceiving() const;

  /// Never raised for an unknown type.
  Event<const TavlinPushNotification&> OnNotificationReceived;

 private:
  void Listen();
  void OnTokenReceived(const QString& token);
  void UpdatePushSettings();
  void Raise(const QVariantMap& payload, bool isWakeup);

  QString registrationId_;
  qint64 lastKnownPlayerId_ = -1;
  /// The player whose registration the server has accepted last.
  qint64 registeredPlayerId_ = -1;
};

}  // namespace tavlin
