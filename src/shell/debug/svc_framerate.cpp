/*
 * Instantiates the frame-rate prefab under the container, after the base class's own start.
 */
#include "shell/debug/svc_framerate.h"

#include "engine/scene/templates.h"

namespace tavlin {

void SvcFramerate::OnStart() {
  SvcCanvasContainer::OnStart();
  Instantiate(QString("prefabs/Framerate"), container());
}

}  // namespace tavlin
