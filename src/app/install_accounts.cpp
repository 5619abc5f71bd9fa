/*
 * Provides the default implementations of the interfaces that concern accounts. The three structs
 * are stateless adapters: whoever holds the interface calls it, and the adapter looks up the
 * account, support or popup service at that moment and forwards the call. Those services therefore
 * need not be ready when InstallAccounts runs.
 */
#include "app/install_accounts.h"

#include "accounts/association/svc_apple_associate.h"
#include "accounts/association/svc_google_associate.h"
#include "accounts/auth/auth_service.h"
#include "accounts/settings/svc_player_private_account.h"
#include "accounts/support/svc_support.h"
#include "engine/core/wiring.h"
#include "platform/pictures/desktop_picture_picker.h"
#include "platform/sign_in/local_google_sign_in.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/user_folder.h"
#include "platform/system/crash_reporter.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/player_data/data_service_shell.h"
#include "shell/popups/generic/popup_message_error_controller.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

struct ErrorAccount final : IErrorAccount {
  // The raw pointer is only lent for the call; the error stays with its owner.
  bool CheckPrivateAccountError(const AuthService::ErrorPtr& error) override {
    return SvcPlayerPrivateAccount::Instance().CheckPrivateAccountError(error.get());
  }
  void Logout() override { AuthService::Registered().Logout(); }
  void LogoutWithClear() override { AuthService::Registered().LogoutWithClear(); }
};

// Whatever the text, the conversation is opened under the tag REPORT_ERROR.
struct ErrorPopupAccount final : IErrorPopupAccount {
  void ReportError(const QString& prefillText) override {
    SvcSupport::Instance().ShowConversationWithPrefillText(prefillText,
                                                           SvcSupport::Tag::REPORT_ERROR);
  }
};

// The three actions share one type and are told apart only by position, so guest, Apple and Google
// must keep this order throughout.
struct GuestAlert final : IGuestAlert {
  void ShowAlertGuest(Action onGuest, Action onApple, Action onGoogle) override {
    SvcPopup::Instance().ShowAlertGuest(std::move(onGuest), std::move(onApple),
                                        std::move(onGoogle));
  }
  void CheckAppleAssociate(const QString& level) override {
    SvcAppleAssociate::Instance().CheckAssociate(level);
  }
  void CheckGoogleAssociate(const QString& level) override {
    SvcGoogleAssociate::Instance().CheckAssociate(level);
  }
};

}  // namespace

void InstallAccounts() {
  Wiring::ProvideDefault<ICrashReporter, LocalCrashReporter>();
  // Both paths are worked out right here, so IDataFolder and IUserFolder must be wired before
  // InstallAccounts is called. The files lie in different folders: test_account in the data
  // folder, test_accounts.json in the user folder.
  Wiring::ProvideDefault<IGoogleSignIn, LocalGoogleSignIn>(
      Wiring::Get<IDataFolder>().FilePath("test_account"),
      Wiring::Get<IUserFolder>().FilePath("test_accounts.json"));
  Wiring::ProvideDefault<IPicturePicker, DesktopPicturePicker>();

  Wiring::ProvideDefault<IErrorAccount, ErrorAccount>();
  Wiring::ProvideDefault<IErrorPopupAccount, ErrorPopupAccount>();
  Wiring::ProvideDefault<IGuestAlert, GuestAlert>();
}

}  // namespace tavlin
