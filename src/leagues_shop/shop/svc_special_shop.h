#pragma once

#include "foundation/colors/player_color.h"
#include "foundation/services/svc.h"
#include "shell/popups/action.h"

namespace tavlin {

/// The prompts that lead a player who has run out of jokers or coins to the shop. They leave the
/// screen for it, so neither runs its `bought` action.
class SvcSpecialShop : public Svc<SvcSpecialShop> {
 public:
  static constexpr auto PopupKey = "PopupNotEnoughCoins";

  /// `cancel` passes the turn. `pOnUseFirst` plays a video for a joker, if one can still be earned.
  void ShowNoMoreJokerPopup(Action bought, Action cancel, EPlayerColor color,
                            const QString& wrongword, Action pOnUseFirst, int availableAdsJokers);
  void ShowNoMoreCoinsPopup(Action boughtAction, Action cancelAction);
};

}  // namespace tavlin
