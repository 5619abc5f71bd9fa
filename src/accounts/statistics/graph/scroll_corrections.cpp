/*
 * Scrolls a view in small steps after a bar is selected. The base class remembers the selected bar
 * and moves the offset once per update, while the subclasses measure the distance left, sideways
 * for the bar and downwards for the whole graph.
 */
#include "accounts/statistics/graph/scroll_corrections.h"

#include "accounts/statistics/graph/stat_bar_behaviour.h"
#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(StatBarInScrollCorrection)
TAVLIN_QML_TYPE(StatGraphInScrollCorrection)

void SelectionScrollCorrection::Awake() {
  ctrler_->OnSelectItem.Add(this, [this](StatBarBehaviour* bar) { bar_ = bar->object(); });
  ctrler_->OnDeselectItem.Add(this, [this] { bar_ = nullptr; });
}

void SelectionScrollCorrection::Update() {
  // A drag only pauses the correction: `bar_` is kept, so it resumes afterwards.
  if (!bar_ || !scrollRect_ || scrollRect_->dragging()) return;
  const QPointF remaining = Remaining(*bar_);
  const double distance = remaining.manhattanLength();
  if (distance < 1) {
    bar_ = nullptr;
  } else {
    scrollRect_->SetOffset(scrollRect_->offset() +
                           remaining * std::min(1.0, maxStepPerFrame_ / distance));
  }
}

QPointF StatBarInScrollCorrection::Remaining(const SceneObject& bar) const {
  // A bar at 900, 80 wide, in a view 400 wide scrolled to 500 has left 400 and right 80. The
  // offset moves by 80, in eight frames of 10.
  const double left = bar.x() - scrollRect_->offset().x();
  const double right = left + bar.width() - scrollRect_->object()->width();
  return {left < 0 ? left : std::max(right, 0.0), 0};
}

QPointF StatGraphInScrollCorrection::Remaining(const SceneObject&) const {
  const double bottom =
      object()->mapToItem(scrollRect_->object(), {0, deployedStatGraphHeight_}).y();
  return {0, std::max(bottom - scrollRect_->object()->height(), 0.0)};
}

}  // namespace tavlin

#include "moc_scroll_corrections.cpp"
