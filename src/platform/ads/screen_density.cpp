/*
 * Converts between density-independent pixels, screen pixels and canvas units; the stage is read
 * on each call, so the results follow its current size.
 */
#include "platform/ads/screen_density.h"

#include <cmath>

#include "engine/scene/stage.h"

namespace tavlin {
namespace {

constexpr float kBaselineDpi = 160;

}  // namespace

float ScreenDpi() {
  return kBaselineDpi * static_cast<float>(kCanvasUnitsPerDp * Stage::Instance().PixelsPerUnit());
}

float PixelsToCanvasUnits(int pixels) {
  const Stage& stage = Stage::Instance();
  return std::nearbyint(static_cast<float>(stage.canvas()->height()) * static_cast<float>(pixels) /
                        static_cast<float>(stage.ScreenSize().height()));
}

int DpToPixels(int dp, float dpi) {
  if (qFuzzyIsNull(dpi)) return dp;
  // At 320 dpi, 50 dp give 100 pixels; at 161 dpi, 50.3125 becomes 51.
  return static_cast<int>(std::ceil(dpi * static_cast<float>(dp) / kBaselineDpi));
}

}  // namespace tavlin
