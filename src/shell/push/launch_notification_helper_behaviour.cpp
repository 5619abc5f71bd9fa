/*
 * Parses the JSON of a tapped notification and hands it to the `SvcNotification` singleton as a
 * wake-up, with both steps run inside `Log::Guarded`.
 */
#include "shell/push/launch_notification_helper_behaviour.h"

#include "engine/core/log.h"
#include "shell/push/svc_notification.h"

namespace tavlin {

TAVLIN_QML_TYPE(LaunchNotificationHelperBehaviour)

void LaunchNotificationHelperBehaviour::OnWakeUpNotification(const QString& jsonString) {
  Log::Guarded([&] {
    SvcNotification::Instance().AddWakeUpNotification(SvcNotification::ParsePayload(jsonString));
  });
}

}  // namespace tavlin

#include "moc_launch_notification_helper_behaviour.cpp"
