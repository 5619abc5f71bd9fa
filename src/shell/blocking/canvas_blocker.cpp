/*
 * Holds the names of the sources that are blocking and lets the canvas take input only while there
 * are none.
 */
#include "shell/blocking/canvas_blocker.h"

#include "engine/core/global.h"

namespace tavlin {

CanvasBlocker& CanvasBlocker::Instance() { return Global<CanvasBlocker>(); }

void CanvasBlocker::BlockRaycaster(bool block, const QString& sourceType) {
  if (block) {
    blocking_sources_.insert(sourceType);
  } else {
    // Names are not counted: one release undoes repeated blocks by the same source.
    blocking_sources_.remove(sourceType);
  }
  if (canvas_) SetBlocksRaycasts(canvas_, !blockRaycaster());
}

}  // namespace tavlin
