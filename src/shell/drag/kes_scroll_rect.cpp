/*
 * Claims a drag for the scroll view and starts scrolling, unless the second class finds that the
 * drag runs mostly across its axis and passes it to the ancestors.
 */
#include "shell/drag/kes_scroll_rect.h"

namespace tavlin {

TAVLIN_QML_TYPE(KesScrollRect)
TAVLIN_QML_TYPE(KesScrollRectOrientationBloker)

void KesScrollRect::OnBeginDrag(PointerEvent& event) {
  event.pointerDrag = object();
  ScrollRect::OnBeginDrag(event);
}

void KesScrollRectOrientationBloker::OnBeginDrag(PointerEvent& event) {
  const QPointF moved = event.position - event.pressPosition;
  const double along = std::abs(vertical ? moved.y() : moved.x());
  const double across = std::abs(vertical ? moved.x() : moved.y());
  // This applies only to a view with exactly one axis enabled. A vertical one passes on a move of
  // (30, 10), while a tie scrolls.
  if (horizontal != vertical && along < across) return ForwardBeginDrag(object(), event);
  KesScrollRect::OnBeginDrag(event);
}

}  // namespace tavlin

#include "moc_kes_scroll_rect.cpp"
