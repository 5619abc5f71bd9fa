/*
 * Compares the server's catalogue version with the stored one and raises `ShopVersionChange`: true
 * from `OnVersion` as long as the version is unseen, false once it has been seen.
 */
#include "leagues_shop/catalogue/svc_version_shop.h"

#include "foundation/preferences/user_preference_service.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

bool SvcVersionShop::ShopVersionHaveBeenSeen() const {
  return UserPreferenceService::Registered().LoadBoolValue(HAVE_SEEN_VERSION_KEY);
}

void SvcVersionShop::ShopVersionHasBeenSeen() {
  UserPreferenceService::Registered().SaveBoolValue(HAVE_SEEN_VERSION_KEY, true);
  ShopVersionChange(false);
}

RequestPtr SvcVersionShop::CreateRequest() {
  return SvcNetworkServices::GetStoreVersion(Weak(this, &SvcVersionShop::OnVersion),
                                             RetryOnError());
}

void SvcVersionShop::OnVersion(const std::shared_ptr<dto::StoreVersionResponseDto>& reply) {
  auto& preferences = UserPreferenceService::Registered();
  if (preferences.LoadValue(SHOP_VERSION_KEY) != QString::number(reply->version)) {
    preferences.SaveValue(SHOP_VERSION_KEY, reply->version);
    // Reset before the check below, so a new version is announced by this same reply; a known but
    // unseen one is announced again with each reply.
    preferences.SaveBoolValue(HAVE_SEEN_VERSION_KEY, false);
  }
  if (!ShopVersionHaveBeenSeen()) ShopVersionChange(true);
  OnDataDtoLoaded(reply);
}

}  // namespace tavlin
