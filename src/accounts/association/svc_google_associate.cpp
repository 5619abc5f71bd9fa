#include "accounts/association/svc_google_associate.h"

#include "accounts/auth/auth_service.h"
#include "accounts/sign_in/svc_google_sign_in.h"
#include "foundation/model/player.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

void SvcGoogleAssociate::CheckAssociate(const QString& switchLevel) {
  Begin(switchLevel);
  SvcGoogleSignIn::Instance().Login(
      [this](const GoogleSignInData& data) { OnLoginSuccess(data.UserId); },
      [this](const QString& error) { OnLoginFailed(error); });
}

void SvcGoogleAssociate::CheckOnServer(qint64 playerId, const QString& userId,
                                       OnSuccess<dto::AccountCheckResponseDto> onChecked,
                                       OnServiceError onError) {
  SvcNetworkServices::AlreadyAssociateToGoogle(playerId, userId, std::move(onChecked),
                                               std::move(onError));
}

void SvcGoogleAssociate::LoginAs(const QString& userId) {
  SvcGoogleSignIn::Instance().ExpectUser(userId);
  AuthService::Registered().LoginToGoogle(/*forceReset=*/false);
}

bool SvcGoogleAssociate::IsLinked(const Player& player) const { return player.HasGoogleId(); }

void SvcGoogleAssociate::ServiceLogout() {
  AccountAssociation::ServiceLogout();
  SvcGoogleSignIn::Instance().Logout();
}

}  // namespace tavlin
