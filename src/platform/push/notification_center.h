#pragma once

#include <QString>

#include <utility>

namespace tavlin {

/// The notifications that the system shows for the app.
class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;

  virtual bool HasPermission() const = 0;
  virtual void RequestPermission() = 0;
  virtual void ClearAllNotifications() = 0;

  /// The payload of the notification that launched the app, as JSON; empty for none.
  virtual QString GetStartingIntent() = 0;
};

/// The desktop shows no notifications, so there is nothing to ask for or to clear. One that
/// launches the app comes from the command line.
class DesktopNotificationCenter final : public INotificationCenter {
 public:
  explicit DesktopNotificationCenter(QString launch_payload)
      : launch_payload_(std::move(launch_payload)) {}

  bool HasPermission() const override { return true; }
  void RequestPermission() override {}
  void ClearAllNotifications() override {}
  QString GetStartingIntent() override { return std::exchange(launch_payload_, {}); }

 private:
  QString launch_payload_;
};

}  // namespace tavlin
