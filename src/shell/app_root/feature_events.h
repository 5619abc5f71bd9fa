#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "protocol/dto/dto_fwd.h"

class QQuickItem;

namespace tavlin {

struct ChatBlockedPushNotification;

/// The moments at which the app root calls on the features, which lie above it. They are connected
/// in app/connect_features.cpp.
struct FeatureEvents : QObject {
  static FeatureEvents& Instance() { return Global<FeatureEvents>(); }

  /// Every service has started, and the login is about to be checked.
  Event<> OnServicesReady;
  /// Before each switch of level, even one that is then ignored: the banner may show.
  Event<> OnSwitchingLevel;
  /// The splash is out of the way. Carries the current screen's object, which may be null.
  Event<QQuickItem*> OnIntro;

  /// Somebody logged in or the local player was replaced: daily bonus and news are out of date.
  Event<> OnPlayerArrived;
  Event<> OnPlayerLeft;

  /// The player asked for a game by opening a notification.
  Event<qint64> OnOpenGame;
  Event<const ChatBlockedPushNotification&> OnChatBlocked;
  Event<> OnDailyBonusDue;

  /// The other way round: the share texts could not be loaded, which is every screen's error.
  Event<const std::shared_ptr<dto::ErrorResponseDto>&> OnShareTextsFailed;
};

}  // namespace tavlin
