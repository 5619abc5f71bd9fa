/*
 * Turns Google sign-in outcomes into events, callbacks and a failure popup. `Init` configures the
 * plugin and has to come before a sign-in. The requests wrap their handler in `OnMainThread`,
 * which posts the outcome, logs it and passes it on. The event-based requests then go through
 * `Announce`, which fires exactly one of the two events, while the callback overload bypasses both
 * the events and the popup.
 */
#include "accounts/sign_in/svc_google_sign_in.h"

#include "engine/core/tasks.h"
#include "engine/core/wiring.h"
#include "engine/ui/label.h"
#include "foundation/config/config_manager.h"
#include "foundation/localization/locale_utils.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

IGoogleSignIn& Google() { return Wiring::Get<IGoogleSignIn>(); }

GoogleSignInData DataOf(const IGoogleSignIn::User& user) {
  return {.Connected = true,
          .IdentityToken = user.IdToken,
          .UserId = user.UserId,
          .UserName = user.DisplayName,
          .UserPicture = user.ImageUrl,
          .AuthorizationCode = user.AuthCode};
}

/// Whatever the reason, the player learns that the sign-in failed, and why when it is known.
void TellFailure(const IGoogleSignIn::Outcome& outcome) {
  constexpr auto kKey = "PopupGoogleSignInFailed";
  // The reason serves as a localization key, so an empty one is replaced by the key of the general
  // text.
  const QString reason = outcome.reason.isEmpty() ? "Txt.Login.Google.Failed" : outcome.reason;
  SvcPopup::Instance().ShowErrorMessagePopup(
      kKey, LocaleUtils::Get("Txt.Login.Google.Failed.Title"),
      LocaleUtils::Get(reason, BreakableOnlyAfter(outcome.reason_path, u"/")),
      SvcPopup::CloseThen(kKey, /*valid=*/true));
}

}  // namespace

void SvcGoogleSignIn::Init() {
  Google().Configure({.RequestIdToken = true,
                      .RequestProfile = true,
                      .WebClientId = ConfigManager::GOOGLE_SIGN_IN_WEB_CLIENT_ID()});
  Google().EnableDebugLogging(true);
}

void SvcGoogleSignIn::CheckLogged(const QString& userId) {
  // Without a stored id there is nothing to compare, so this fails at once, without asking Google
  // or showing a popup.
  if (userId.isEmpty()) return OnLoginFailed("GoogleSignIn - No UserId");
  Google().SignInSilently(
      OnMainThread("GoogleSignIn - Silent - CheckLogged", [=, this](const Outcome& outcome) {
        // The player counted on being signed in.
        if (outcome.error || (outcome.user && outcome.user->UserId != userId)) TellFailure(outcome);
        // An outcome with neither user nor error gets no popup, but still ends in `OnLoginFailed`.
        Announce(outcome, userId, "GoogleSilent  - Silent - No user",
                 "GoogleSilent  - Silent - {0} {1}");
      }));
}

void SvcGoogleSignIn::Login() {
  // The expectation is taken out before the request starts, so it holds for one attempt, however
  // that ends. The lambda keeps its own copy.
  const QString expected = std::exchange(expectedUserId_, {});
  Google().SignIn(OnMainThread("GoogleSignIn - Login", [=, this](const Outcome& outcome) {
    // A sign-in that the player gave up is no failure, and an association tells of its own.
    if (outcome.error && expected.isEmpty()) TellFailure(outcome);
    Announce(outcome, expected, "GoogleSilent - No user", "GoogleSignIn - {0} {1}");
  }));
}

void SvcGoogleSignIn::Login(std::function<void(const GoogleSignInData&)> successCallback,
                            std::function<void(const QString&)> errorCallback) {
  // `expectedUserId_` is left alone here, so an expectation set earlier still waits for the next
  // `Login()` without arguments.
  Google().SignIn(OnMainThread("GoogleSignIn - Login", [=](const Outcome& outcome) {
    if (outcome.user) {
      if (successCallback) successCallback(DataOf(*outcome.user));
    } else if (errorCallback) {
      // With no user and no error the player has backed out, which is reported as "Canceled".
      errorCallback(outcome.error.value_or("Canceled"));
    }
  }));
}

void SvcGoogleSignIn::Logout() { Google().SignOut(); }

IGoogleSignIn::Done SvcGoogleSignIn::OnMainThread(const char* label,
                                                  std::function<void(const Outcome&)> handle) {
  const auto deliver = Weak(this, [label, handle = std::move(handle)](const Outcome& outcome) {
    if (outcome.error) {
      Log::Exception(Error(*outcome.error));
    } else {
      Log::Info("{0} {1}", label, outcome.user.has_value());
    }
    handle(outcome);
  });
  return [deliver](const Outcome& outcome) {
    // The outcome is captured by value because the task runs after this call has returned, when
    // the reference may no longer be valid.
    PostToMainThread([deliver, outcome] { deliver(outcome); });
  };
}

void SvcGoogleSignIn::Announce(const Outcome& outcome, const QString& expectedUserId,
                               const char* noUserText, const char* errorPattern) {
  // The error comes first, then the absent user, and only then is the user read. With the pattern
  // "GoogleSignIn - {0} {1}", an error "X" is reported as "GoogleSignIn - X SignInException".
  if (outcome.error) return OnLoginFailed(Format(errorPattern, *outcome.error, "SignInException"));
  if (!outcome.user) return OnLoginFailed(noUserText);
  // An empty expected id accepts whichever user signed in.
  if (!expectedUserId.isEmpty() && outcome.user->UserId != expectedUserId)
    return OnLoginFailed("GoogleSignIn - Another user");
  OnLoginStatusChanged(DataOf(*outcome.user));
}

}  // namespace tavlin
