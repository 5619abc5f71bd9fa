/*
 * Runs a routine that compares a graphic's world rectangle with those of its clipping ancestors
 * once a frame, and calls the subclass on a change.
 */
#include "shell/behaviours/cull_tester_behavior.h"

#include "engine/scene/rect_transform.h"

namespace tavlin {
namespace {

bool IsCulled(const SceneObject* graphic) {
  const QRectF area = WorldRect(graphic);
  for (const SceneObject* above = graphic->parentItem(); above; above = above->parentItem()) {
    // One clip that misses the graphic is enough; a partial overlap counts as visible.
    if (above->clip() && !WorldRect(above).intersects(area)) return true;
  }
  return false;
}

}  // namespace

TAVLIN_QML_ABSTRACT_TYPE(CullTesterBehavior)

void CullTesterBehavior::OnEnable() {
  if (SceneObject* graphic = GetCullTester()) watch_ = StartRoutine(Watch(graphic));
}

Routine CullTesterBehavior::Watch(WeakRef<SceneObject> graphic) {
  for (std::optional<bool> was_culled;;) {
    co_await EndOfFrame();
    // The graphic may have been destroyed during the wait.
    if (!graphic) co_return;
    const bool culled = IsCulled(graphic);
    // The empty optional differs from both values, so the first test is reported too.
    if (std::exchange(was_culled, culled) != culled && !OnCullChanged(culled)) co_return;
  }
}

}  // namespace tavlin

#include "moc_cull_tester_behavior.cpp"
