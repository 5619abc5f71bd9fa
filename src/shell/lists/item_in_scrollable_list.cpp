/*
 * Gives a row its data in two steps: OnVisible applies the immediate part and starts a countdown,
 * which Update runs down to the delayed part unless OnInvisible resets it first.
 */
#include "shell/lists/item_in_scrollable_list.h"

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/ui/selectable.h"

namespace tavlin {

TAVLIN_QML_ABSTRACT_TYPE(ItemInScrollableList)

void ItemInScrollableList::OnVisible() {
  SetInView(true);
  if (!std::exchange(immediateDataApplied_, true)) ApplyImmediateData();
}

void ItemInScrollableList::OnInvisible() { SetInView(false); }

void ItemInScrollableList::ForceDelayedToLoad() {
  currentApply_ = 0;
  if (!std::exchange(delayedDataApplied_, true)) ApplyDelayedData();
}

void ItemInScrollableList::Awake() {
  // OnVisible may have come before Awake, and hiding the row here would undo it.
  if (!immediateDataApplied_) SetInView(false);
}

void ItemInScrollableList::Update() {
  if (delayedDataApplied_ || currentApply_ <= 0) return;
  currentApply_ -= Time::DeltaTime();
  if (currentApply_ <= 0) return ForceDelayedToLoad();
  FrameLoop::Instance().WakeWithin(currentApply_);
}

void ItemInScrollableList::SetInView(bool in_view) {
  SetActive(rootActivation, in_view);
  if (auto* control = GetComponent<Selectable>()) control->setEnabled(in_view);
  // A row seen for 0.1 of its 0.2 seconds starts again from 0.2 when it returns.
  currentApply_ = in_view ? applyDataDelay : 0;
}

}  // namespace tavlin

#include "moc_item_in_scrollable_list.cpp"
