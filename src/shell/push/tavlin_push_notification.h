#pragma once

#include <QDateTime>
#include <QVariantMap>

#include <memory>

namespace tavlin {

/// An event that the game server has pushed. Each type has its class in push_notifications.h.
class TavlinPushNotification {
 public:
  enum class NotificationType {
    TypeUnknown = -1,
    TypePlay,
    TypeInvite,
    TypeReject,
    TypeLost,
    TypeWon,
    TypeNudge,
    TypeCancel,
    TypeAutoskip,
    TypeDailyBonus,
    TypeGift,
    TypeRemind,
    TypeChat,
    TypeChatBlocked,
    TypeEnterHof,
    TypePleaseComeBack,
  };

  /// What every type has.
  struct Notification {
    NotificationType TypeId = NotificationType::TypeUnknown;
    qint64 Version = 0;
    qint64 UserId = -1;
    qint64 GameId = -1;
    int GameVersion = 0;
    QDateTime Timestamp;
    bool IsWakeup = false;
  };

  /// Null for a payload without a type.
  static std::unique_ptr<TavlinPushNotification> Create(const QVariantMap& payload, bool isWakeup);
  static std::unique_ptr<TavlinPushNotification> CreateByNotification(const Notification& record,
                                                                      const QVariantMap& payload);
  static NotificationType GetNotificationType(const QVariantMap& payload);

  explicit TavlinPushNotification(Notification record) : record_(std::move(record)) {}
  virtual ~TavlinPushNotification() = default;

  NotificationType TypeId() const { return record_.TypeId; }
  qint64 Version() const { return record_.Version; }
  /// The addressee.
  qint64 UserId() const { return record_.UserId; }
  qint64 GameId() const { return record_.GameId; }
  /// The version of the game's state that the event produced.
  int GameVersion() const { return record_.GameVersion; }
  /// When it reached the client.
  const QDateTime& Timestamp() const { return record_.Timestamp; }
  /// Whether the player opened it, which launched or woke the app.
  bool IsWakeup() const { return record_.IsWakeup; }
  bool IsGameRelated() const;
  bool IsUnknownType() const { return TypeId() == NotificationType::TypeUnknown; }

  /// Null when it is of another class.
  template <typename T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }

  /// For the log: without user ids.
  virtual QString ToString() const;

 private:
  Notification record_;
};

QString ToString(TavlinPushNotification::NotificationType type);

}  // namespace tavlin
