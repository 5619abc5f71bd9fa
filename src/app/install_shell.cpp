/*
 * Three adapters let the network, error and data layers reach popups, spinners and levels through
 * interfaces, without including the shell. They hold no state: each call looks up the app root,
 * the popup service or the spinner service and passes its arguments on. `InstallShell` binds them
 * and then sets up notifications and push.
 */
#include "app/install_shell.h"

#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "platform/push/long_poll_push_messaging.h"
#include "platform/push/notification_center.h"
#include "platform/system/device_identifiers.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/network/network_shell.h"
#include "server_client/player_data/data_service_shell.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/popups/act_news.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

// Dereferenced unchecked, so the app root must exist by the time an adapter is called. Installing
// the adapters does not need it.
TavlinAppRoot& Root() { return *TavlinAppRoot::Root(); }
SvcPopup& Popups() { return SvcPopup::Instance(); }
SvcSpinner& Spinner() { return SvcSpinner::Instance(); }

class NetworkShell final : public INetworkShell {
  void ShowSpinner(const QString& key, bool immediately) override {
    // Network spinners neither take the lock nor, in `HideSpinner`, release it. The two flags
    // belong together: change one and the other must follow.
    Spinner().showSpinner(key, /*locked=*/false, immediately);
  }
  void HideSpinner(const QString& key, bool immediately) override {
    Spinner().hideSpinner(key, /*unlock=*/false, immediately);
  }
  bool HasSpinner(const QString& key) const override { return Spinner().hasSpinner(key); }

  void ShowNoNetworkPopup(Action on_retry) override {
    Root().ShowNoNetworkPopup(std::move(on_retry));
  }
  void HideNoNetworkPopup() override { Root().HideNoNetworkPopup(); }
  void ShowMaintenancePopup(Action on_retry) override {
    Popups().ShowMaintenancePopup(std::move(on_retry));
  }
  void HideMaintenancePopup() override { Popups().HideMaintenancePopup(); }
  void SetApplicationVersionNotSupported() override { Root().SetApplicationVersionNotSupported(); }
};

class ErrorShell final : public IErrorShell {
  // Unlike the hiding of a single network spinner, this passes `unlock` as true, so an error also
  // releases a lock that another caller took.
  void RemoveAllSpinners() override { Spinner().removeAllSpinners(/*unlock=*/true); }
  void ShowErrorPopup(const QString& title_key, const QString& text_key,
                      Action on_confirm) override {
    Popups().ShowErrorCanvasPopup(title_key, text_key, std::move(on_confirm));
  }
  void SwitchToLevel(const QString& level) override { Root().SwitchToLevel(level); }
  void ShowAwaitedPopup(const QString& text_key) override { ShowAwaited(text_key); }
};

class DataServiceShell final : public IDataServiceShell {
  void ShowRetryPopup(const QString& key, const QString& title, const QString& message,
                      Action onRetry) override {
    Popups().ShowRetryPopup(key, title, message, std::move(onRetry));
  }
  void ShowErrorMessagePopup(const QString& key, const QString& title, const QString& message,
                             Action onValid) override {
    Popups().ShowErrorMessagePopup(key, title, message, std::move(onValid));
  }
  void ShowConfirmationMessagePopup(const QString& key, const QString& title,
                                    const QString& message, Action onValid) override {
    Popups().ShowConfirmationMessagePopup(key, title, message, std::move(onValid));
  }
  void ShowConfirmationCanvasPopup(const QString& key, const QString& text, Action onOk) override {
    // The order of arguments differs from the other popups: the text comes first and the key last.
    // The empty action stands for cancelling, so the caller hears only of a confirmation.
    Popups().ShowConfirmationCanvasPopup(text, /*onCancel=*/Action(), std::move(onOk), key);
  }
  // `kAtOnce` takes the immediate way and returns. Any other value closes the popup the usual way,
  // reported as valid.
  void ClosePopup(const QString& key, Closing closing) override {
    if (closing == Closing::kAtOnce) return Popups().ClosePopupImmediatly(key);
    Popups().ClosePopup(key, /*valid=*/true);
  }

  void ShowSpinner(const QString& key) override { Spinner().showSpinner(key); }
  void HideSpinner(const QString& key) override { Spinner().hideSpinner(key); }

  QString GetCurrentLevelName() const override { return Root().GetCurrentLevelName(); }
  void ReloadLevel(const QString& level) override {
    // Differs from the `SwitchToLevel` of `ErrorShell` by the `ForceReload` parameter, as the
    // level asked for may be the one already showing.
    Root().SwitchToLevel(level, {ViewConstants::ForceReload});
  }
};

}  // namespace

void InstallShell(const QString& launch_notification) {
  Wiring::Provide<INetworkShell>(std::make_shared<NetworkShell>());
  Wiring::Provide<IErrorShell>(std::make_shared<ErrorShell>());
  Wiring::Provide<IDataServiceShell>(std::make_shared<DataServiceShell>());

  Wiring::ProvideDefault<INotificationCenter, DesktopNotificationCenter>(launch_notification);
  // The address is read once, here. `Launch` must have replaced its "untold" marker by now, or the
  // marker itself would be taken for the address. `Id128` writes the identifier as 32 hexadecimal
  // digits, without braces or hyphens.
  Wiring::ProvideDefault<IPushMessaging, LongPollPushMessaging>(
      ConfigManager::Config().GetString("PUSH_URL"),
      InstallationGuid("push").toString(QUuid::Id128));
}

}  // namespace tavlin
