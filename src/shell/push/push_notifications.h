/*
 * Gives each payload type a distinct class, so that a receiver can pick one out with `As<T>()`.
 * Types without extra values inherit the base constructor and take the record alone; the others
 * declare a constructor that also takes the payload. The factory's `Build` tells the two apart by
 * that signature. The extra fields are const, so they are fixed once construction ends.
 */
#pragma once

// One class for each type of push notification, with the extra values of its payload.

#include "shell/push/tavlin_push_notification.h"

namespace tavlin {

// To give such a type extra values, replace the inherited constructor with one taking record and
// payload; `Build` then passes the payload by itself.
struct PlayPushNotification final : TavlinPushNotification {
  using TavlinPushNotification::TavlinPushNotification;
};

struct RejectPushNotification final : TavlinPushNotification {
  using TavlinPushNotification::TavlinPushNotification;
};

struct LostPushNotification final : TavlinPushNotification {
  using TavlinPushNotification::TavlinPushNotification;
};

struct WonPushNotification final : TavlinPushNotification {
  using TavlinPushNotification::TavlinPushNotification;
};

struct NudgePushNotification final : TavlinPushNotification {
  using TavlinPushNotification::TavlinPushNotification;
};

struct CancelPushNotification final : TavlinPushNotification {
  using TavlinPushNotification::TavlinPushNotification;
};

struct DailyBonusPushNotification final : TavlinPushNotification {
  using TavlinPushNotification::TavlinPushNotification;
};

struct RemindPushNotification final : TavlinPushNotification {
  using TavlinPushNotification::TavlinPushNotification;
};

struct EnterHallOfFamePushNotification final : TavlinPushNotification {
  using TavlinPushNotification::TavlinPushNotification;
};

struct PleaseComeBackPushNotification final : TavlinPushNotification {
  using TavlinPushNotification::TavlinPushNotification;
};

struct InvitePushNotification final : TavlinPushNotification {
  InvitePushNotification(const Notification& record, const QVariantMap& payload);
  QString ToString() const override;

  // -1 when `gb` is missing or unreadable, which keeps that case apart from a sent 0.
  const int Gamebet;
};

struct AutoSkipPushNotification final : TavlinPushNotification {
  AutoSkipPushNotification(const Notification& record, const QVariantMap& payload);
  QString ToString() const override;

  // 0 when `ts` is missing or unreadable.
  const qint64 PlayMoveUnixUtcTimestamp;
  const bool IsActivePlayer;
};

struct GiftPushNotification final : TavlinPushNotification {
  GiftPushNotification(const Notification& record, const QVariantMap& payload);
  QString ToString() const override;

  const int PendingGiftCount;
};

struct ChatPushNotification final : TavlinPushNotification {
  ChatPushNotification(const Notification& record, const QVariantMap& payload);
  QString ToString() const override;

  const QString RoomId;
  // Falls back to 0, unlike the base `UserId()`, which falls back to -1.
  const qint64 SenderUserId;
  const qint64 ChatMessageId;
};

struct ChatBlockedPushNotification final : TavlinPushNotification {
  ChatBlockedPushNotification(const Notification& record, const QVariantMap& payload);
  QString ToString() const override;

  const QString RoomId;
  // Also empty when a single id cannot be parsed, since one bad part fails the whole list.
  const QList<qint64> BlockerIds;
};

}  // namespace tavlin
