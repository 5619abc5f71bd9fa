#pragma once

#include "engine/ui/scroll_rect.h"

namespace tavlin {

/// A scroll view that keeps a drag which began on a control inside it.
class KesScrollRect : public ScrollRect {
  Q_OBJECT

 public:
  bool IsDragging() const { return dragging(); }
  void OnBeginDrag(PointerEvent& event) override;
};

/// A scroll view that hands a drag across its axis to its ancestors.
class KesScrollRectOrientationBloker : public KesScrollRect {
  Q_OBJECT

 public:
  void OnBeginDrag(PointerEvent& event) override;
};

}  // namespace tavlin
