/*
 * Colours a selection bar, and plays a row's removal clip while holding the caller's action until
 * the clip reports its end.
 */
#include "home/games_list/rows/row_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "foundation/colors/color_util.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerSelector)
TAVLIN_QML_TYPE(RemoveWithAnim)

void CtrlerSelector::SetBgColor(const QString& hex) {
  Log::Guarded([&] { SetColor(object(), ColorUtil::ParseHex(hex)); });
}

void RemoveWithAnim::Remove(Action onDone) {
  onDone_ = std::move(onDone);
  GetComponent<Animator>()->SetTrigger("isRemoving");
}

void RemoveWithAnim::OnAnimRemovingDone() {
  // The action is taken out before it runs, so a repeated report finds nothing to run.
  Log::Guarded([this] { Invoke(std::exchange(onDone_, {})); });
}

}  // namespace tavlin

#include "moc_row_behaviours.cpp"
