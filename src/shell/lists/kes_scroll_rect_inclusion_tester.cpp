/*
 * Turns scrolling into inside and outside events. At Awake and at later changes of the ScrollRect,
 * two corners of the element are counted against the panel and the content, and each count is
 * compared with the one before to choose the events.
 */
#include "shell/lists/kes_scroll_rect_inclusion_tester.h"

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"

namespace tavlin {
namespace {

// World y grows upwards, so the top edge is y plus height: x 0, y 10, 50 wide and 20 high becomes
// (0, 30, 50, -20).
QRectF FromTopLeft(const QRectF& world) {
  return {world.x(), world.y() + world.height(), world.width(), -world.height()};
}

/// Counts the element's lower right and upper left corner, each moved inwards by a unit.
int CornersInside(const QRectF& element, const QRectF& area) {
  // Without the inset, an element exactly as large as the area would have its right corner on the
  // excluded edge and not count as inside.
  const QRectF inset = element.adjusted(1, 1, -1, -1);
  return static_cast<int>(
      std::ranges::count_if(std::array{inset.topRight(), inset.bottomLeft()}, [&](QPointF p) {
        return area.left() <= p.x() && p.x() < area.right() && area.top() < p.y() &&
               p.y() <= area.bottom();
      }));
}

void ReportInclusion(int before, int now, auto& go_inside, auto& stay, auto& go_outside,
                     auto... args) {
  // A single corner raises nothing here but is remembered: 2, 1, 0 gives outside at the last step,
  // and 2, 1, 2 gives inside anew.
  if (now == 2) (before == 2 ? stay : go_inside)(args...);
  if (now == 0 && before != 0) go_outside(args...);
}

void ReportOverlap(int before, int now, auto& go_inside, auto& stay, auto& go_outside,
                   auto... args) {
  if (now == 1) (before == 1 ? stay : go_inside)(args...);
  // Partly inside means exactly one corner, so leaving that state towards 2 is reported as going
  // outside, just as towards 0.
  if (now != 1 && before == 1) go_outside(args...);
}

}  // namespace

TAVLIN_QML_TYPE(KesScrollRectInclusionTester)

void KesScrollRectInclusionTester::OnSrChanged(QPointF posRelSr) {
  if (!enabled() || !srPanel_) return;
  const QRectF element = WorldRect(object());
  const QRectF content = WorldRect(srPanel_->content());
  const int in_panel = CornersInside(element, WorldRect(srPanel_->object()));
  const int in_content = CornersInside(element, content);
  // Both counts are stored before an event is raised, so a handler that scrolls again is compared
  // with this state.
  const int was_in_panel = std::exchange(cornersInPanel_, in_panel);
  const int was_in_content = std::exchange(cornersInContent_, in_content);
  const QRectF rect = FromTopLeft(element);

  if (testsPanelInclusion_) {
    ReportInclusion(was_in_panel, in_panel, OnGoTotallyInsidePanel, OnStayTotallyInsidePanel,
                    OnGoTotallyOutsidePanel, rect, posRelSr);
  }
  if (testsContentInclusion_) {
    ReportInclusion(was_in_content, in_content, OnGoTotallyInsideContent,
                    OnStayTotallyInsideContent, OnGoTotallyOutsideContent, rect, posRelSr);
  }
  if (testsPanelOverlap_) {
    ReportOverlap(was_in_panel, in_panel, OnGoPartiallyInsidePanel, OnStayPartiallyInsidePanel,
                  OnGoPartiallyOutsidePanel, rect, posRelSr);
  }
  if (testsContentOverlap_) {
    ReportOverlap(was_in_content, in_content, OnGoPartiallyInsideContent,
                  OnStayPartiallyInsideContent, OnGoPartiallyOutsideContent, rect,
                  FromTopLeft(content), posRelSr);
  }
}

void KesScrollRectInclusionTester::Awake() {
  srPanel_ = GetComponentInParent<ScrollRect>(object());
  if (!srPanel_)
    return Log::Error("no ScrollRect in parents, ScrollRect is necessary for this script");
  srPanel_->OnValueChanged.Add(this, &KesScrollRectInclusionTester::OnSrChanged);
  // The counts are still -1, so an element that starts wholly inside is reported as going inside.
  OnSrChanged({});
}

}  // namespace tavlin

#include "moc_kes_scroll_rect_inclusion_tester.cpp"
