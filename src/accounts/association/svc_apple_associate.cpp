#include "accounts/association/svc_apple_associate.h"

#include "accounts/auth/auth_service.h"
#include "foundation/model/player.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

void SvcAppleAssociate::CheckOnServer(qint64 playerId, const QString& userId,
                                      OnSuccess<dto::AccountCheckResponseDto> onChecked,
                                      OnServiceError onError) {
  SvcNetworkServices::AlreadyAssociateToApple(playerId, userId, std::move(onChecked),
                                              std::move(onError));
}

void SvcAppleAssociate::LoginAs(const QString&) {
  AuthService::Registered().LoginToApple(/*forceReset=*/false);
}

bool SvcAppleAssociate::IsLinked(const Player& player) const { return player.HasAppleId(); }

}  // namespace tavlin
