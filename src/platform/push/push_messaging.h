#pragma once

#include <QVariantMap>

#include "engine/core/event.h"

namespace tavlin {

struct PushMessage {
  QVariantMap data;
  /// Whether it is delivered because the player opened its notification.
  bool notification_opened = false;
};

/// The messaging service through which a server reaches this installation. Main thread only.
class IPushMessaging {
 public:
  virtual ~IPushMessaging() = default;

  /// Nothing is raised before this.
  virtual void Start() = 0;
  /// False when there is no channel, or it has failed since it last delivered: whoever waits for
  /// news must then ask for it.
  virtual bool IsDelivering() const = 0;

  /// The address that a server needs in order to push to this installation.
  Event<const QString&> OnTokenReceived;
  Event<const PushMessage&> OnMessageReceived;
};

}  // namespace tavlin
