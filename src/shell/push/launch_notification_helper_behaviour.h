#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Takes the platform's call for a notification that is tapped while the app runs. The platform
/// finds it by its object's name, "LaunchNotificationHelper".
class LaunchNotificationHelperBehaviour : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnWakeUpNotification(const QString& jsonString);

 protected:
  void Awake() override { object()->setObjectName("LaunchNotificationHelper"); }
};

}  // namespace tavlin
