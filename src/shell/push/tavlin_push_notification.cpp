/*
 * Turns a raw payload into an object of the class that fits its type. `Create` reads the values
 * shared by all types into a record, and `CreateByNotification` looks up the type's row in
 * `kKinds` and calls its builder. The same rows supply the type's name and whether it is
 * game-related. A row's position is its enum number, so a new type needs an enumerator and a row
 * at the same place.
 */
#include "shell/push/tavlin_push_notification.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "foundation/services/type_name.h"
#include "shell/push/dictionary_extensions.h"
#include "shell/push/push_notifications.h"

namespace tavlin {
namespace {

using DictionaryExtensions::GetValueOrElse;
using Notification = TavlinPushNotification::Notification;
using NotificationType = TavlinPushNotification::NotificationType;

// Gives every class the same builder signature, so that one table can hold them all. The
// constructor is chosen at compile time, and a class without a payload constructor ignores the
// payload.
template <typename T>
std::unique_ptr<TavlinPushNotification> Build(const Notification& record,
                                              const QVariantMap& payload) {
  if constexpr (std::constructible_from<T, Notification, QVariantMap>) {
    return std::make_unique<T>(record, payload);
  } else {
    return std::make_unique<T>(record);
  }
}

struct Kind {
  const char* name;
  decltype(&Build<TavlinPushNotification>) build;
  bool game_related;
};

// Kept outside the table because its number, -1, is no index. It builds the plain base class.
constexpr Kind kUnknownKind{"TypeUnknown", Build<TavlinPushNotification>, false};

/// Indexed by the type's number.
constexpr Kind kKinds[] = {
    {"TypePlay", Build<PlayPushNotification>, true},
    {"TypeInvite", Build<InvitePushNotification>, true},
    {"TypeReject", Build<RejectPushNotification>, true},
    {"TypeLost", Build<LostPushNotification>, true},
    {"TypeWon", Build<WonPushNotification>, true},
    {"TypeNudge", Build<NudgePushNotification>, true},
    {"TypeCancel", Build<CancelPushNotification>, true},
    {"TypeAutoskip", Build<AutoSkipPushNotification>, true},
    {"TypeDailyBonus", Build<DailyBonusPushNotification>, false},
    {"TypeGift", Build<GiftPushNotification>, false},
    {"TypeRemind", Build<RemindPushNotification>, true},
    {"TypeChat", Build<ChatPushNotification>, true},
    {"TypeChatBlocked", Build<ChatBlockedPushNotification>, true},
    {"TypeEnterHof", Build<EnterHallOfFamePushNotification>, false},
    {"TypePleaseComeBack", Build<PleaseComeBackPushNotification>, false},
};

// The 15 rows accept 0 to 14: 7 is `TypeAutoskip`, while 15 is unknown.
bool IsKnown(int type) { return type >= 0 && type < std::ssize(kKinds); }

const Kind& KindOf(NotificationType type) {
  const int index = static_cast<int>(type);
  return IsKnown(index) ? kKinds[index] : kUnknownKind;
}

}  // namespace

std::unique_ptr<TavlinPushNotification> TavlinPushNotification::Create(const QVariantMap& payload,
                                                                       bool isWakeup) {
  // A missing `t` gives null, but a `t` that is present and unusable still gives an object, of
  // unknown type. Other missing values take their fallbacks.
  if (!payload.contains("t")) return nullptr;
  const Notification record{.TypeId = GetNotificationType(payload),
                            .Version = GetValueOrElse(payload, "v", qint64{0}),
                            .UserId = GetValueOrElse(payload, "u", qint64{-1}),
                            .GameId = GetValueOrElse(payload, "g", qint64{-1}),
                            .GameVersion = GetValueOrElse(payload, "gv", 0),
                            .Timestamp = Time::UtcNow(),
                            .IsWakeup = isWakeup};
  return CreateByNotification(record, payload);
}

std::unique_ptr<TavlinPushNotification> TavlinPushNotification::CreateByNotification(
    const Notification& record, const QVariantMap& payload) {
  return KindOf(record.TypeId).build(record, payload);
}

NotificationType TavlinPushNotification::GetNotificationType(const QVariantMap& payload) {
  const int type = GetValueOrElse(payload, "t", -1);
  // The range check comes before the cast, so a number from outside the table becomes
  // `TypeUnknown`, without a warning if it parsed as an `int`.
  return IsKnown(type) ? static_cast<NotificationType>(type) : NotificationType::TypeUnknown;
}

bool TavlinPushNotification::IsGameRelated() const { return KindOf(TypeId()).game_related; }

QString TavlinPushNotification::ToString() const {
  // `typeid(*this)` yields the concrete class even when a derived `ToString` calls this one.
  return Format("[{0}] t={1} v={2} g={3} gv={4}", SimpleTypeName(typeid(*this)), TypeId(),
                Version(), GameId(), GameVersion());
}

QString ToString(NotificationType type) { return KindOf(type).name; }

}  // namespace tavlin
