#pragma once

namespace tavlin {

/// The canvas counts as a phone's screen of 360 density-independent pixels across, whatever the
/// size of the window.
inline constexpr double kCanvasUnitsPerDp = 3;

/// The density that follows from it, in dots per inch.
float ScreenDpi();

/// A height in screen pixels as whole canvas units, halves going to the even one.
float PixelsToCanvasUnits(int pixels);

/// A height in density-independent pixels on a screen of that density, rounded up. A density of 0
/// stands for an unknown one.
int DpToPixels(int dp, float dpi);

}  // namespace tavlin
