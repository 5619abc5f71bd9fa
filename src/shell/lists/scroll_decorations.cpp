/*
 * Keeps two decorations in step with a ScrollRect: fillers take the height of the gaps above and
 * below the content, and shadows are stretched by the normalized position. Both components
 * subscribe to OnValueChanged and also update once without waiting for a scroll.
 */
#include "shell/lists/scroll_decorations.h"

#include "engine/scene/rect_transform.h"

namespace tavlin {
namespace {

void SetHeight(SceneObject* filler, double height) {
  if (filler) filler->setHeight(std::max(height, 0.0));
}

}  // namespace

TAVLIN_QML_TYPE(ScrollContentFiller)
TAVLIN_QML_TYPE(ScrollableVerticalPositionShadowEffect)

void ScrollContentFiller::UpdatePosition() {
  const auto* scroller = GetComponent<ScrollRect>();
  if (!scroller || !scroller->content()) return;
  // The offset is negative when the content is pulled down: -30 gives a filler of 30, while a
  // positive offset is cut to 0.
  SetHeight(upImg_, -scroller->offset().y());
  SetHeight(downImg_, GetExpectedDownHeight());
}

// Holds until the next UpdatePosition, which sets the height afresh.
void ScrollContentFiller::ForceBottomHeight(double height) { SetHeight(downImg_, height); }

double ScrollContentFiller::GetExpectedDownHeight() const {
  const auto* scroller = GetComponent<ScrollRect>();
  // A view of 600 over content of 500 scrolled by 40 leaves 600 - (500 - 40) = 140; content
  // reaching past the lower edge gives a negative value, which SetHeight cuts to 0.
  return object()->height() - (scroller->content()->height() - scroller->offset().y());
}

void ScrollContentFiller::OnEnable() {
  auto* scroller = GetComponent<ScrollRect>();
  if (!scroller || !scroller->content()) return;
  scroller->OnValueChanged.Add(this, &ScrollContentFiller::UpdatePosition);
  // A change of either height alters the gaps without any scrolling.
  for (const SceneObject* measured : {object(), scroller->content()}) {
    connect(measured, &QQuickItem::heightChanged, this, &ScrollContentFiller::UpdatePosition);
  }
  UpdatePosition();
}

void ScrollContentFiller::OnDisable() {
  auto* scroller = GetComponent<ScrollRect>();
  if (!scroller || !scroller->content()) return;
  scroller->OnValueChanged.Remove(this);
  for (const SceneObject* measured : {object(), scroller->content()}) {
    disconnect(measured, &QQuickItem::heightChanged, this, &ScrollContentFiller::UpdatePosition);
  }
}

void ScrollableVerticalPositionShadowEffect::OnScrollRectChange(QPointF position) {
  const double value = std::clamp(position.y(), 0.0, 1.0);
  // At 0.25 the top shadow has strength 0.75 and the bottom one 0.25; at 1 the top shadow is at
  // its minimum.
  for (const auto& [shadow, strength] :
       {std::pair{shadowTop_, 1 - value}, {shadowBottom_, value}}) {
    if (!shadow) continue;
    RectTransform& rect = RectTransform::Of(shadow);
    rect.SetLocalScale({rect.localScale().x(), std::lerp(minScale_, maxScale_, strength)});
  }
}

void ScrollableVerticalPositionShadowEffect::Start() {
  auto* scroller = GetComponent<ScrollRect>();
  if (!scroller) return;
  scroller->OnValueChanged.Add(this, &ScrollableVerticalPositionShadowEffect::OnScrollRectChange);
  OnScrollRectChange(scroller->normalizedPosition());
}

}  // namespace tavlin

#include "moc_scroll_decorations.cpp"
