#pragma once

#include "foundation/services/svc.h"
#include "protocol/dto/dto_fwd.h"

namespace tavlin {

/// Switches the player's private-account flag, and explains when an opponent's is in the way.
class SvcPlayerPrivateAccount : public Svc<SvcPlayerPrivateAccount> {
 public:
  static constexpr auto PrivateAccountSpinnerKey = "PrivateAccountSpinnerKey";
  static constexpr auto PopupConfirmePrivateAccountKey = "PopupConfirmePrivateAccountKey";
  static constexpr auto PopupAddFavoriteProfilePrivateAccountKey =
      "PopupAddFavoriteProfilePrivateAccountKey";

  /// Going private asks first. If nothing comes of it, the player's flag is announced again.
  void UpdateIsPrivateAccount(bool value);
  /// True when it has dealt with `error`, which may be null.
  bool CheckPrivateAccountError(const dto::ErrorResponseDto* error);

 private:
  void DoPrivateAccountRequest(bool value);
  void ShowPopupErrorAddAsFriend();
};

}  // namespace tavlin
