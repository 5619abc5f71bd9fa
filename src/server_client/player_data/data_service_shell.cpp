/*
 * Passes a recheck on to the banner found at that moment.
 */
#include "server_client/player_data/data_service_shell.h"

#include "engine/core/wiring.h"

namespace tavlin {

void RecheckBanner() {
  if (auto* banner = Wiring::Find<IBannerCheck>()) banner->CheckBanner();
}

}  // namespace tavlin
