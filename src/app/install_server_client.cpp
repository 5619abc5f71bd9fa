/*
 * Binds two small interfaces to adapters that hold no state and pass each call on to a service's
 * singleton.
 */
#include "app/install_server_client.h"

#include "engine/core/wiring.h"
#include "foundation/model/app_context.h"
#include "foundation/utils/picture_utils.h"
#include "server_client/pictures/svc_texture_loader.h"
#include "server_client/player_data/svc_player_inventory.h"

namespace tavlin {
namespace {

struct PictureLoader final : IPictureLoader {
  void LoadTexture(const QString& url, SvcTextureLoader::OnDone on_success,
                   SvcTextureLoader::OnFail on_failure) override {
    SvcTextureLoader::Instance().LoadTexture(url, std::move(on_success), std::move(on_failure));
  }
};

struct StopAdsSource final : IStopAdsSource {
  // Asked of the inventory at each call and not kept, so a change there shows without wiring
  // anything again.
  bool IsStopAdsEnabled() const override { return SvcPlayerInventory::Instance().StopAds(); }
};

}  // namespace

void InstallServerClient() {
  Wiring::ProvideDefault<IPictureLoader, PictureLoader>();
  Wiring::ProvideDefault<IStopAdsSource, StopAdsSource>();
}

}  // namespace tavlin
