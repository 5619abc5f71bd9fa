#pragma once

#include <QString>

#include <functional>

/// What the remote configuration and the data services ask of the layers above them. All three
/// interfaces are found through `Wiring`.
namespace tavlin {

/// Popups, spinners and levels. Titles and messages arrive localised.
class IDataServiceShell {
 public:
  using Action = std::function<void()>;
  enum class Closing { kAtOnce, kValidateAnimation };

  virtual ~IDataServiceShell() = default;

  /// These three have one button, whose action has to close the popup.
  virtual void ShowRetryPopup(const QString& key, const QString& title, const QString& message,
                              Action onRetry) = 0;
  virtual void ShowErrorMessagePopup(const QString& key, const QString& title,
                                     const QString& message, Action onValid) = 0;
  virtual void ShowConfirmationMessagePopup(const QString& key, const QString& title,
                                            const QString& message, Action onValid) = 0;
  /// Asks a question under the usual title, and closes itself on either answer.
  virtual void ShowConfirmationCanvasPopup(const QString& key, const QString& text,
                                           Action onOk) = 0;
  virtual void ClosePopup(const QString& key, Closing closing) = 0;

  virtual void ShowSpinner(const QString& key) = 0;
  /// Also called for a spinner that is not shown.
  virtual void HideSpinner(const QString& key) = 0;

  virtual QString GetCurrentLevelName() const = 0;
  /// Switches to a level with the force-reload option.
  virtual void ReloadLevel(const QString& level) = 0;
};

/// The alert that invites a guest to secure the account, and the two ways to do so.
class IGuestAlert {
 public:
  using Action = std::function<void()>;

  virtual ~IGuestAlert() = default;
  virtual void ShowAlertGuest(Action onGuest, Action onApple, Action onGoogle) = 0;
  /// `level` is the one to open afterwards.
  virtual void CheckAppleAssociate(const QString& level) = 0;
  virtual void CheckGoogleAssociate(const QString& level) = 0;
};

/// The ad banner, which depends on the inventory and the statistics. It may be left unwired.
class IBannerCheck {
 public:
  virtual ~IBannerCheck() = default;
  virtual void CheckBanner() = 0;
};

/// Has the banner checked again, if there is one.
void RecheckBanner();

}  // namespace tavlin
