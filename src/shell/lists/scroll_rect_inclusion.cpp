/*
 * Compares the element's span with the view's along the one scrolling axis and emits the state,
 * followed by the visible fraction. Start subscribes without a first report, so nothing is emitted
 * until OnScrolled first runs.
 */
#include "shell/lists/scroll_rect_inclusion.h"

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"

namespace tavlin {

TAVLIN_QML_TYPE(ScrollRectInclusion)

void ScrollRectInclusion::OnScrolled() {
  if (!scroller_) return;
  if (scroller_->horizontal && scroller_->vertical) return Log::Info("NOT IMPLEMENTED YET !");

  const bool vertical = scroller_->vertical;
  const auto edges = [vertical](const SceneObject* measured) {
    const QRectF area = WorldRect(measured);
    // World y grows upwards, so the low edge is the bottom one and goes with DOWN.
    return vertical ? std::pair(area.y(), area.y() + area.height())
                    : std::pair(area.left(), area.right());
  };
  const auto [low, high] = edges(object());
  const auto [view_low, view_high] = edges(scroller_->object());
  const InvisiblePosition low_side = vertical ? DOWN : LEFT;
  const InvisiblePosition high_side = vertical ? UP : RIGHT;

  double part = 0;
  // An element that covers the whole view counts as visible too, with a part of 1.
  if ((low >= view_low && high <= view_high) || (low <= view_low && high >= view_high)) {
    emit visible();
    part = 1;
  } else if (high < view_low) {
    emit invisible(low_side);
  } else if (low > view_high) {
    emit invisible(high_side);
  } else if (high > view_high) {
    emit partialVisible(high_side);
    // An element from 80 to 120 in a view from 0 to 100 gives 20 / 40 = 0.5. The divisor is above
    // 0, since low <= view_high < high here.
    part = (view_high - low) / (high - low);
  } else if (low < view_low) {
    emit partialVisible(low_side);
    part = (high - view_low) / (high - low);
  } else {
    emit partialVisible(NONE);
  }
  emit percentVisible(part);
}

void ScrollRectInclusion::Start() {
  if (scroller_) scroller_->OnValueChanged.Add(this, &ScrollRectInclusion::OnScrolled);
}

}  // namespace tavlin

#include "moc_scroll_rect_inclusion.cpp"
