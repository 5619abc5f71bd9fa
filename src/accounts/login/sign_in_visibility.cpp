/*
 * Answers for each visibility component whether a sign-in service is enabled, whether the local
 * player has an account with it, or both.
 */
#include "accounts/login/sign_in_visibility.h"

#include "accounts/local_player.h"
#include "accounts/sign_in/svc_apple_login.h"
#include "accounts/sign_in/svc_google_sign_in.h"
#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(AppleSignInVisibilityBehaviour)
TAVLIN_QML_TYPE(AppleSignInLoggedVisibilityBehaviour)
TAVLIN_QML_TYPE(GoogleSignInVisibilityBehaviour)
TAVLIN_QML_TYPE(GoogleSignInLoggedVisibilityBehaviour)
TAVLIN_QML_TYPE(FacebookVisibilityBehaviour)

bool AppleSignInVisibilityBehaviour::Holds() const { return SvcAppleLogin::Instance().Enabled(); }

bool AppleSignInLoggedVisibilityBehaviour::Holds() const {
  // With the service disabled this is false whatever the player has, so an object with
  // activeOnAppleSignInLogged set to false is then shown.
  return SvcAppleLogin::Instance().Enabled() && LocalPlayerOrEmpty()->HasAppleId();
}

bool GoogleSignInVisibilityBehaviour::Holds() const {
  return SvcGoogleSignIn::Instance().Enabled();
}

bool GoogleSignInLoggedVisibilityBehaviour::Holds() const {
  return SvcGoogleSignIn::Instance().Enabled() && LocalPlayerOrEmpty()->HasGoogleId();
}

// No service is asked here: the player's id alone decides. LocalPlayerOrEmpty spares the null
// check while nobody has signed in.
bool FacebookVisibilityBehaviour::Holds() const { return LocalPlayerOrEmpty()->HasFacebookId(); }

}  // namespace tavlin

#include "moc_sign_in_visibility.cpp"
