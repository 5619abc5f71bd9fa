/*
 * Merges the game's request and the enabled flag into one wanted banner, and calls the adapter
 * only when that differs from the last one applied.
 */
#include "ads/contracts/banner_controller.h"

#include "engine/core/log.h"

namespace tavlin {

void BannerController::DefineSize(Ad::Size size) {
  // A size that the adapter already has does not count as a definition.
  if (size == adapter_.Size()) return;
  if (std::exchange(size_defined_, true)) {
    Log::Warning(
        "Define size more than once is not yet supported, create feature request if needed");
  }
  adapter_.SetSize(size);
}

void BannerController::InitializeController() {
  Listen(enabled_, this, &BannerController::Apply);
  Listen(requested_, this, &BannerController::Apply);
}

// Runs when either value changes. A banner requested while disabled stays in requested_, so
// enabling later shows it.
void BannerController::Apply() {
  Ad::BannerRequest banner = requested_.Value();
  banner.Visible = banner.Visible && enabled_.Value();
  if (applied_ ? banner == *applied_ : !banner.Visible) return;
  applied_ = banner;
  banner.Visible ? adapter_.Show(banner.Position, banner.BackgroundColor) : adapter_.Hide();
}

}  // namespace tavlin
