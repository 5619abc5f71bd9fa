#pragma once

#include "accounts/association/account_association.h"
#include "foundation/services/svc.h"

namespace tavlin {

/// Links an Apple account to the account in use.
class SvcAppleAssociate : public Svc<SvcAppleAssociate, AccountAssociation> {
 public:
  /// Does nothing: linking with Apple is not offered on the platforms that the game ships on.
  void CheckAssociate(const QString& /*switchLevel*/) {}

 private:
  QString Partner() const override { return "Apple"; }
  void CheckOnServer(qint64 playerId, const QString& userId,
                     OnSuccess<dto::AccountCheckResponseDto> onChecked,
                     OnServiceError onError) override;
  void LoginAs(const QString& userId) override;
  bool IsLinked(const Player& player) const override;
};

}  // namespace tavlin
