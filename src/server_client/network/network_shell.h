#pragma once

#include <QString>

#include <functional>

namespace tavlin {

/// What the request layer asks of the application around it. Found through `Wiring`; while nothing
/// is wired, requests simply run unseen.
class INetworkShell {
 public:
  virtual ~INetworkShell() = default;

  /// Spinners are keyed by the request's path. They are neither locked nor unlocked.
  virtual void ShowSpinner(const QString& key, bool immediately) = 0;
  virtual void HideSpinner(const QString& key, bool immediately) = 0;
  virtual bool HasSpinner(const QString& key) const = 0;

  /// Both popups are asked for once per failed request, and should show only once.
  virtual void ShowNoNetworkPopup(std::function<void()> on_retry) = 0;
  virtual void HideNoNetworkPopup() = 0;
  virtual void ShowMaintenancePopup(std::function<void()> on_retry) = 0;
  virtual void HideMaintenancePopup() = 0;

  virtual void SetApplicationVersionNotSupported() = 0;
};

}  // namespace tavlin
