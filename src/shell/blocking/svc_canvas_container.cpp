/*
 * Finds its container once, at the start, and passes requests to block input on to the shared
 * blocker.
 */
#include "shell/blocking/svc_canvas_container.h"

#include "shell/blocking/canvas_blocker.h"

namespace tavlin {

void SvcCanvasContainer::OnStart() {
  const QString containerTag = Setting("containerTag", "");
  // Without a tag there is no search and the container stays null.
  if (!containerTag.isEmpty()) container_ = FindWithTag(containerTag);
}

void SvcCanvasContainer::BlockRaycaster(bool isActive) {
  CanvasBlocker::Instance().BlockRaycaster(isActive, GetTypeName());
}

}  // namespace tavlin
