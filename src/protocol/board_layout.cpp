/*
 * Expands the header's star and vortex constants into one record per cell.
 */
#include "protocol/board_layout.h"

namespace tavlin::board_layout {

dto::ConfigurationDto Configuration() {
  dto::ConfigurationDto configuration{.width = kSize, .height = kSize};
  // Rows form the outer loop, so cell (x, y) lands at index y * kSize + x: the star (2, 6) at 56.
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) configuration.boxes.push_back(dto::BoxDto{BoxAt(x, y)});
  }
  return configuration;
}

}  // namespace tavlin::board_layout
