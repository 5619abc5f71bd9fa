/*
 * Builds the notifications that carry extra values and describes them for the log. Each
 * constructor passes the common record to the base class and reads its own keys from the payload,
 * so a missing or unreadable key leaves a fallback in the field and the object is still built.
 * Each `ToString` appends to the base text, which already names the concrete class.
 */
#include "shell/push/push_notifications.h"

#include "engine/core/format.h"
#include "shell/push/dictionary_extensions.h"

namespace tavlin {

using DictionaryExtensions::GetValueOrElse;

InvitePushNotification::InvitePushNotification(const Notification& record,
                                               const QVariantMap& payload)
    : TavlinPushNotification(record), Gamebet(GetValueOrElse(payload, "gb", -1)) {}

QString InvitePushNotification::ToString() const {
  return TavlinPushNotification::ToString() + Format(" gb={0}", Gamebet);
}

// `qint64{0}` selects the 64-bit reader. A plain 0 would select the `int` one, which refuses a
// timestamp above 2147483647 and would leave 0 here.
AutoSkipPushNotification::AutoSkipPushNotification(const Notification& record,
                                                   const QVariantMap& payload)
    : TavlinPushNotification(record),
      PlayMoveUnixUtcTimestamp(GetValueOrElse(payload, "ts", qint64{0})),
      IsActivePlayer(GetValueOrElse(payload, "ap", false)) {}

QString AutoSkipPushNotification::ToString() const {
  return TavlinPushNotification::ToString() +
         Format(" ts={0} ap={1}", PlayMoveUnixUtcTimestamp, IsActivePlayer);
}

GiftPushNotification::GiftPushNotification(const Notification& record, const QVariantMap& payload)
    : TavlinPushNotification(record), PendingGiftCount(GetValueOrElse(payload, "c", 0)) {}

QString GiftPushNotification::ToString() const {
  return TavlinPushNotification::ToString() + Format(" c={0}", PendingGiftCount);
}

ChatPushNotification::ChatPushNotification(const Notification& record, const QVariantMap& payload)
    : TavlinPushNotification(record),
      RoomId(GetValueOrElse(payload, "r", QString())),
      SenderUserId(GetValueOrElse(payload, "us", qint64{0})),
      ChatMessageId(GetValueOrElse(payload, "m", qint64{0})) {}

// `SenderUserId` must stay out of this text, because the base class promises a log line without
// user ids.
QString ChatPushNotification::ToString() const {
  return TavlinPushNotification::ToString() + Format(" r={0}, m={1}", RoomId, ChatMessageId);
}

ChatBlockedPushNotification::ChatBlockedPushNotification(const Notification& record,
                                                         const QVariantMap& payload)
    : TavlinPushNotification(record),
      RoomId(GetValueOrElse(payload, "r", QString())),
      BlockerIds(GetValueOrElse(payload, "b", QList<qint64>())) {}

// `BlockerIds` is left out under the same rule.
QString ChatBlockedPushNotification::ToString() const {
  return TavlinPushNotification::ToString() + Format(" r={0}", RoomId);
}

}  // namespace tavlin
