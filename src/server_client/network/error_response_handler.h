#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "engine/core/weak.h"
#include "protocol/dto/dto_fwd.h"

namespace tavlin {

/// Where screens and services send the server errors that they do not handle themselves. The app
/// root provides the one handler through `Wiring`.
class IErrorResponseHandler {
 public:
  virtual ~IErrorResponseHandler() = default;
  /// `error` may be null.
  virtual void HandleError(const std::shared_ptr<dto::ErrorResponseDto>& error) = 0;
};

/// What the handler asks of the screens and popups. Found through `Wiring`.
class IErrorShell {
 public:
  virtual ~IErrorShell() = default;
  /// Locked ones too.
  virtual void RemoveAllSpinners() = 0;
  /// A key without a text is shown as it stands. `on_confirm` may be empty.
  virtual void ShowErrorPopup(const QString& title_key, const QString& text_key,
                              std::function<void()> on_confirm) = 0;
  virtual void SwitchToLevel(const QString& level) = 0;
  /// That the answer of an act is awaited and will be told: no failure.
  virtual void ShowAwaitedPopup(const QString& text_key) = 0;
};

/// What the handler asks of the player's account. Found through `Wiring`.
class IErrorAccount {
 public:
  virtual ~IErrorAccount() = default;
  /// True when it has shown the private-account popup for `error`, which may be null.
  virtual bool CheckPrivateAccountError(const std::shared_ptr<dto::ErrorResponseDto>& error) = 0;
  virtual void Logout() = 0;
  virtual void LogoutWithClear() = 0;
};

/// Sorts an error by its code into a popup, a popup with a consequence, or a silent logout. An act
/// whose answer is awaited is no error: the player hears that its answer will be told.
class ErrorResponseHandler final : public IErrorResponseHandler {
 public:
  enum class ErrorMessageCategory {
    NONE,
    OK,
    OK_TO_LOGOUT,
    FORCED_LOGOUT,
    OK_REDIRECT_TO_MENU,
    LOG_ONLY
  };

  /// Once `app_root` is gone, errors are only logged.
  explicit ErrorResponseHandler(const QObject* app_root) : app_(app_root) {}

  void HandleError(const std::shared_ptr<dto::ErrorResponseDto>& error) override;

  static ErrorMessageCategory GetCategory(const dto::ErrorResponseDto* error);
  static void LogError(const dto::ErrorResponseDto* error);

 private:
  WeakRef<const QObject> app_;
};

/// When the failure says that the answer of an act is awaited, tells the player so through the
/// handler, and is true: the act did not fail, and its news will follow.
bool TellIfAwaited(const std::shared_ptr<dto::ErrorResponseDto>& error);

}  // namespace tavlin
