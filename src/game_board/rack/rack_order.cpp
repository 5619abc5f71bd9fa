/*
 * Works out rack rearrangements on plain filled flags, without touching any tile. The swaps must
 * be carried out in the order given, since in a list that moves gaps a later swap counts on the
 * earlier ones.
 */
#include "game_board/rack/rack_order.h"

#include "engine/core/random.h"

namespace tavlin::RackOrder {

int FreeIndex(const Slots& filled, bool lTor) {
  const int count = static_cast<int>(filled.size());
  for (int step = 0; step < count; ++step) {
    const int slot = lTor ? step : count - 1 - step;
    if (!filled[slot]) return slot;
  }
  return -1;
}

int FindNextLetter(const Slots& filled, int startIndex) {
  int slot = startIndex;
  while (slot < std::ssize(filled) && !filled[slot]) ++slot;
  return slot;
}

Swaps MoveGapTo(const Slots& filled, int slot) {
  Swaps swaps;
  for (int gap = FreeIndex(filled, true); gap >= 0 && gap != slot;) {
    // With tiles in slots 0, 2 and 3 of four and `slot` 3, the gap walks right as (1, 2), (2, 3).
    // A full rack gives no swaps.
    const int neighbour = gap < slot ? gap + 1 : gap - 1;
    swaps.emplace_back(std::exchange(gap, neighbour), neighbour);
  }
  return swaps;
}

Swaps AlignOnLeft(Slots filled) {
  Swaps swaps;
  for (int gap = FreeIndex(filled, true); gap >= 0; ++gap) {
    const int tile = FindNextLetter(filled, gap + 1);
    if (tile >= std::ssize(filled)) break;
    swaps.emplace_back(gap, tile);
    // The tile's old slot is now a gap. The slot it went to needs no mark, as the scan never turns
    // back.
    filled[tile] = false;
  }
  return swaps;
}

Swaps Shuffle(int slotCount) {
  Slots taken(slotCount);
  const auto draw = [&] {
    int slot = Random::Range(0, slotCount);
    while (taken[slot]) slot = Random::Range(0, slotCount);
    taken[slot] = true;
    return slot;
  };
  Swaps swaps(slotCount / 2);
  // Five slots make two pairs, so one slot keeps its tile.
  for (auto& swap : swaps) swap = {draw(), draw()};
  return swaps;
}

}  // namespace tavlin::RackOrder
