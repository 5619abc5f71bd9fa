#pragma once

#include "accounts/association/account_association.h"
#include "foundation/services/svc.h"

namespace tavlin {

/// Links a Google account to the account in use.
class SvcGoogleAssociate : public Svc<SvcGoogleAssociate, AccountAssociation> {
 public:
  /// `switchLevel` is opened afresh when the flow ends.
  void CheckAssociate(const QString& switchLevel);

 private:
  QString Partner() const override { return "Google"; }
  void CheckOnServer(qint64 playerId, const QString& userId,
                     OnSuccess<dto::AccountCheckResponseDto> onChecked,
                     OnServiceError onError) override;
  void LoginAs(const QString& userId) override;
  bool IsLinked(const Player& player) const override;
  void ServiceLogout() override;
};

}  // namespace tavlin
