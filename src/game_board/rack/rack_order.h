#pragma once

#include <utility>
#include <vector>

/// The ways in which a rack is rearranged, each as the exchanges of slots that bring it about.
namespace tavlin::RackOrder {

/// For each slot, whether it holds a tile.
using Slots = std::vector<bool>;
using Swaps = std::vector<std::pair<int, int>>;

/// The first free slot from the left or from the right; -1 on a full rack.
int FreeIndex(const Slots& filled, bool lTor);
/// The first tile from `startIndex` on, or the number of slots.
int FindNextLetter(const Slots& filled, int startIndex);

/// Moves the first gap to `slot`, shifting what lies between.
Swaps MoveGapTo(const Slots& filled, int slot);
/// Closes every gap.
Swaps AlignOnLeft(Slots filled);
/// Random pairs, in which no slot occurs twice.
Swaps Shuffle(int slotCount);

}  // namespace tavlin::RackOrder
