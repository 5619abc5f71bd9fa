#pragma once

#include "foundation/services/svc_base.h"
#include "server_client/network/i_request.h"

namespace tavlin {

class Player;

/// Links an outside account to the game account in use: asks the server whether it is free, has
/// the player confirm, connects through `AuthService` and tells the result.
class AccountAssociation : public SvcBase {
 public:
  /// The player has signed in with the partner, as `userId`.
  void OnLoginSuccess(const QString& userId);
  void OnLoginFailed(const QString& error);

 protected:
  using SvcBase::SvcBase;

  /// Remembers the level to open at the end, and blocks the screen for the sign-in.
  void Begin(const QString& switchLevel);
  /// Leaves without a change.
  virtual void ServiceLogout();

 private:
  /// "Google" or "Apple", as it stands in the keys of spinners, popups and texts.
  virtual QString Partner() const = 0;
  virtual void CheckOnServer(qint64 playerId, const QString& userId,
                             OnSuccess<dto::AccountCheckResponseDto> onChecked,
                             OnServiceError onError) = 0;
  virtual void LoginAs(const QString& userId) = 0;
  virtual bool IsLinked(const Player& player) const = 0;

  QString Key(const char* pattern) const { return Format(pattern, Partner()); }
  void OnCheckAssociateSuccess(const QString& userId, bool hasAccount);
  void OnCheckAssociateFail();
  void AskConfirmationForAssociate(const QString& userId);
  void Associate(const QString& userId);
  void StopWaiting();
  void ConfirmAssociation(const QString& oldName);
  void LogoutPlayer();
  void OpenLevel() const;

  QString switchLevel_ = "Home";
};

}  // namespace tavlin
