#pragma once

#include "shell/blocking/svc_canvas_container.h"

namespace tavlin {

/// Puts the frame-rate counter on the canvas.
class SvcFramerate : public Svc<SvcFramerate, SvcCanvasContainer> {
 public:
  static void Init() { Instance(); }

  void OnStart() override;
};

}  // namespace tavlin
