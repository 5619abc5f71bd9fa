#pragma once

#include <map>

#include "engine/core/weak.h"
#include "foundation/colors/player_color.h"
#include "foundation/model/product_content_type.h"
#include "foundation/services/svc.h"
#include "leagues_shop/catalogue/store_product.h"
#include "shell/popups/action.h"

namespace tavlin {

/// The prompts that lead a player who has run out of jokers or coins to the shop. A run lasts from
/// the prompt until the player declines, leaves the shop or buys what was missing, which then runs
/// its `bought` action. A prompt for the same shortfall as a run under way is ignored; one for the
/// other shortfall is shown, since its caller waits on the player's answer.
class SvcSpecialShop : public Svc<SvcSpecialShop> {
 public:
  static constexpr auto PopupKey = "PopupNotEnoughCoins";
  /// The out-of-coins prompt that points to the shop's offers, at most once per cooldown.
  static constexpr auto SpecialOfferKey = "PopupSpecialOfferCoins";
  /// When the special offer was last made, in seconds since 1970.
  static constexpr auto SpecialOfferTimeKey = "SpecialShopOfferTime";

  /// `cancel` passes the turn. `pOnUseFirst` plays a video for a joker, if one can still be earned.
  void ShowNoMoreJokerPopup(Action bought, Action cancel, EPlayerColor color,
                            const QString& wrongword, Action pOnUseFirst, int availableAdsJokers);
  /// `cancelAction` may be empty.
  void ShowNoMoreCoinsPopup(Action boughtAction, Action cancelAction);

  /// The shop screen tells of itself as it opens, and of each product once it has been bought.
  void OnShopOpened(const QObject* shop);
  void OnBought(const IStoreProduct& product);

 private:
  struct Run {
    Action bought;
    WeakRef<const QObject> prompt;
    WeakRef<const QObject> shop;
    bool openingShop = false;
  };

  /// False, and nothing begins, while a run for the same shortfall is active.
  bool Begin(ProductContentType missing, Action bought);
  static bool IsActive(const Run& run);
  bool IsSpecialOfferDue() const;
  /// The popup on top becomes the prompt of that shortfall's run.
  void TakePrompt(ProductContentType missing);
  Action Decline(ProductContentType missing, Action cancel);
  Action OpenShop(ProductContentType missing, const char* origin);

  /// One run at most for each shortfall.
  std::map<ProductContentType, Run> runs_;
};

}  // namespace tavlin
