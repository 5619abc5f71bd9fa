/*
 * Runs two flows. For registration, the player id and the messaging token arrive separately, and
 * `UpdatePushSettings` sends them to the server once both are there; its reply sets what
 * `IsReceiving` checks. For delivery, incoming messages and taps in the running app meet in
 * `Raise`, which builds a typed notification and fires the event. The launch notification bypasses
 * the event and is returned to its caller.
 */
#include "shell/push/svc_notification.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "analytics/firebase_app_stream.h"
#include "analytics/tavlin_events.h"
#include "engine/core/log.h"
#include "engine/core/weak.h"
#include "engine/core/wiring.h"
#include "platform/push/notification_center.h"
#include "platform/push/push_messaging.h"
#include "platform/storage/key_value_store.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/app_root/error_text.h"
#include "shell/push/tavlin_push_notification.h"

namespace tavlin {
namespace {

constexpr auto kPermission = "android.permission.POST_NOTIFICATIONS";

void AskForPermissionOnce() {
  auto& preferences = Wiring::Get<IKeyValueStore>();
  if (preferences.HasKey(kPermission)) return;
  auto& center = Wiring::Get<INotificationCenter>();
  if (!center.HasPermission()) center.RequestPermission();
  // Stored whatever the answer was, and also when permission was already there, so a later start
  // does not ask again.
  preferences.SetInt(kPermission, 1);
}

}  // namespace

SvcNotification& SvcNotification::Instance() { return Global<SvcNotification>(); }

void SvcNotification::Configure() {
  AskForPermissionOnce();
  Wiring::Get<IFirebaseAppStream>().Subscribe(this, &SvcNotification::Listen);
  ClearNotifications();
}

void SvcNotification::SetPlayerId(qint64 playerId) {
  lastKnownPlayerId_ = playerId;
  UpdatePushSettings();
}

void SvcNotification::ClearNotifications() {
  Wiring::Get<INotificationCenter>().ClearAllNotifications();
}

std::unique_ptr<TavlinPushNotification> SvcNotification::GetLaunchNotificationAndClear() {
  const QVariantMap payload = ParsePayload(Wiring::Get<INotificationCenter>().GetStartingIntent());
  ClearNotifications();
  return TavlinPushNotification::Create(payload, /*isWakeup=*/true);
}

QVariantMap SvcNotification::ParsePayload(const QString& json) {
  const QString text = json.trimmed();
  if (text.isEmpty() || text == "null") return {};
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  if (!document.isObject()) Log::Warning("[SvcNotification] The payload is not a JSON object");
  // For malformed text or a non-object, `object()` is empty, so callers get an empty map and
  // `Create` then returns null.
  return document.object().toVariantMap();
}

void SvcNotification::Listen() {
  // The handlers are attached before `Start`, so that a token or message it delivers finds a
  // listener.
  auto& messaging = Wiring::Get<IPushMessaging>();
  messaging.OnTokenReceived.Add(this, &SvcNotification::OnTokenReceived);
  messaging.OnMessageReceived.Add(this, [this](const PushMessage& message) {
    Raise(message.data, message.notification_opened);
  });
  messaging.Start();
}

void SvcNotification::OnTokenReceived(const QString& token) {
  // An empty token leaves an earlier `registrationId_` in place.
  if (token.isEmpty()) {
    return Log::Error("[SvcNotification] Firebase fcm registration error=empty_token");
  }
  registrationId_ = token;
  UpdatePushSettings();
}

void SvcNotification::UpdatePushSettings() {
  // Whichever of player and token comes second gets past this check; -1 means no player yet.
  if (lastKnownPlayerId_ == -1 || registrationId_.isEmpty()) return;
  TavlinEvents::Registration(registrationId_);
  // Copied because the player may change before the reply. If 7 is replaced by 9 meanwhile, the
  // reply for 7 records 7, and `IsReceiving` stays false until 9 is accepted.
  const qint64 player = lastKnownPlayerId_;
  SvcNetworkServices::UpdateAndroidPushSettings(
      player, registrationId_, /*accepted=*/true,
      Weak(this,
           [this, player](const std::shared_ptr<dto::DefaultResponseDto>&) {
             registeredPlayerId_ = player;
             Log::Info("[SvcNotification] push settings updated.");
           }),
      [](const auto& error) { Log::Error("[SvcNotification] {0}", ErrorText(error.get())); });
}

bool SvcNotification::IsReceiving() const {
  // Both ids start at -1 and would compare equal, hence the separate test for -1.
  const auto* messaging = Wiring::Find<IPushMessaging>();
  return messaging && messaging->IsDelivering() && registeredPlayerId_ == lastKnownPlayerId_ &&
         registeredPlayerId_ != -1;
}

void SvcNotification::Raise(const QVariantMap& payload, bool isWakeup) {
  // Without a handler the payload is dropped, not queued for a later subscriber.
  if (!OnNotificationReceived.HasHandlers()) return;
  // Owned by this call, so a handler must not keep the reference.
  const auto notification = TavlinPushNotification::Create(payload, isWakeup);
  if (notification && !notification->IsUnknownType()) OnNotificationReceived(*notification);
}

}  // namespace tavlin
