#pragma once

#include <optional>

#include "engine/core/weak.h"
#include "foundation/colors/player_color.h"
#include "foundation/model/product_content_type.h"
#include "foundation/services/svc.h"
#include "leagues_shop/catalogue/store_product.h"
#include "shell/popups/action.h"

namespace tavlin {

/// The prompts that lead a player who has run out of jokers or coins to the shop. A run lasts from
/// the prompt until the player declines, leaves the shop or buys what was missing, which then runs
/// its `bought` action; a prompt asked for while one runs is ignored.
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
    ProductContentType missing;
    Action bought;
    WeakRef<const QObject> prompt;
    WeakRef<const QObject> shop;
    bool openingShop = false;
  };

  /// False, and nothing begins, while another run is active.
  bool Begin(ProductContentType missing, Action bought);
  bool IsRunActive() const;
  bool IsSpecialOfferDue() const;
  /// The popup on top becomes the run's prompt.
  void TakePrompt();
  Action Decline(Action cancel);
  Action OpenShop(const char* origin);

  std::optional<Run> run_;
};

}  // namespace tavlin
