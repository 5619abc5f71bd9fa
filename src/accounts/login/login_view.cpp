/*
 * Runs the login level: it clears the previous login state, starts the chosen login and reacts to
 * the outcome. Each LogInto method goes through BeginAttempt, which puts up a spinner before
 * handing over the AuthService; the success and failure handlers take that spinner down by the
 * same key. A success leads to the menu, while a failure resets the state for another try.
 */
#include "accounts/login/login_view.h"

#include "accounts/auth/auth_service.h"
#include "accounts/local_player.h"
#include "accounts/login/login_fetch_player_data.h"
#include "accounts/login/login_partners_helper.h"
#include "analytics/tavlin_events.h"
#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"
#include "foundation/app_globals.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

AuthService& BeginAttempt() {
  SvcSpinner::Instance().showSpinner(LoginView::SPINNER_KEY);
  return AuthService::Registered();
}

void EndAttempt() {
  SvcSpinner::Instance().hideSpinner(LoginView::SPINNER_KEY, /*unlock=*/false, /*immediate=*/true);
}

}  // namespace

TAVLIN_QML_TYPE(LoginView)

void LoginView::OnStart() {
  Reset();
  LoginPartnersHelper::ConfigureText(warningGuestTxt_, "Txt.Login.Mail");
  SvcSpinner::Instance().removeAllSpinners();
  TavlinEvents::EnterOnLogin();
  SetInitialized(true);
}

void LoginView::LogInAsGuest() {
  Log::Guarded([this] {
    // A known guest goes straight to the login; otherwise the popup gets the three logins as
    // callbacks, and nothing starts until one of them is called.
    if (LoginFetchPlayerData::ReturningGuestName()) return LogIntoGuest();
    SvcPopup::Instance().ShowAlertGuest(Weak(this, &LoginView::LogIntoGuest),
                                        Weak(this, &LoginView::LogIntoApple),
                                        Weak(this, &LoginView::LogIntoGoogle));
  });
}

void LoginView::LogIntoGuest() { BeginAttempt().LoginToGuest(); }
void LoginView::LogIntoApple() { BeginAttempt().LoginToApple(/*forceReset=*/true); }
void LoginView::LogIntoGoogle() { BeginAttempt().LoginToGoogle(/*forceReset=*/true); }
void LoginView::LogIntoFakeFacebook() { BeginAttempt().LoginToFakeFacebook(); }

void LoginView::Reset() {
  // An existing player object is kept and only loses its login flag. Without one an empty player
  // is installed, so that LocalPlayerOrEmpty has a lasting object to return instead of a new one
  // for each call.
  if (const auto player = AppContext::Instance().LocalPlayer()) {
    player->SetLoginFlag(false);
  } else {
    AppContext::Instance().SetLocalPlayer(Player::CreateEmpty());
  }
  AuthService::Registered().Reset();
}

void LoginView::RunIntro() { GetComponent<Animator>()->SetBool("Intro", true); }

void LoginView::OnBackClicked() { Application()->Quit(); }

void LoginView::OnTavlinLoginSuccess() {
  EndAttempt();
  Application()->SwitchToLevel(AppGlobals::LEVEL_MENU);
  Application()->ClearLevelHistory();
}

void LoginView::OnTavlinLoginFailed(LoginErrorType type,
                                    const std::shared_ptr<dto::ErrorResponseDto>& error) {
  // The spinner goes and the state is reset before the base class handles the error, so that its
  // handling starts from a view with no attempt in progress.
  EndAttempt();
  Reset();
  TavlinViewManager::OnTavlinLoginFailed(type, error);
}

}  // namespace tavlin

#include "moc_login_view.cpp"
