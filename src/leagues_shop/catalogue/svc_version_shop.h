#pragma once

#include "protocol/dto/shop.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// Follows the catalogue's version, so that the home screen can point out one not yet seen.
class SvcVersionShop : public SvcPlayerDataDtoBase<SvcVersionShop, dto::StoreVersionResponseDto> {
 public:
  static constexpr auto SHOP_VERSION_KEY = "ShopVersionKey";
  static constexpr auto HAVE_SEEN_VERSION_KEY = "HaveSeenNewShopVersion";

  bool ShopVersionHaveBeenSeen() const;
  /// The player has opened the shop.
  void ShopVersionHasBeenSeen();

  /// True while there is a version that was not seen.
  Event<bool> ShopVersionChange;

 private:
  RequestPtr CreateRequest() override;
  void OnVersion(const std::shared_ptr<dto::StoreVersionResponseDto>& reply);
};

}  // namespace tavlin
