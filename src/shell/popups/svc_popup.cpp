/*
 * Keeps the stack of open popups, with the last element in front, and the container that holds
 * them. Open instantiates a popup, gives it its key and pushes it, pausing the one it covers.
 * Closing takes it off the stack at once and wakes the new top, while the object itself lives
 * until PopupClosed destroys it. When the stack is empty, PopupClosed also hides the container.
 */
#include "shell/popups/svc_popup.h"

#include "engine/scene/templates.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

CanvasPopupController* SvcPopup::GetPopupByKey(const QString& key) const {
  const auto found = std::ranges::find(activePopups_, key, &CanvasPopupController::key);
  return found == activePopups_.end() ? nullptr : *found;
}

CanvasPopupController* SvcPopup::GetTopPopup() const {
  return activePopups_.empty() ? nullptr : activePopups_.back();
}

void SvcPopup::ClosePopup(const QString& key, bool valid) {
  CanvasPopupController* popup = GetPopupByKey(key);
  if (!popup) return LogWarning("ClosePopup: Cannot find popup {0}.", key);
  ClosePopup(popup, valid);
}

void SvcPopup::ClosePopup(CanvasPopupController* popup, bool valid) {
  if (!IsAlive(popup)) return LogWarning("ClosePopup: popup controller is null.");
  popup->RemoveBackButtonListener();
  valid ? popup->Valid() : popup->Cancel();
  // Off the stack before the next line, which would otherwise unpause the popup that is leaving.
  RemovePopup(popup);
  UnPauseTopPopup();
}

void SvcPopup::ClosePopupImmediatly(const QString& key, std::optional<bool> valid) {
  CanvasPopupController* popup = GetPopupByKey(key);
  if (!popup) return LogWarning("ClosePopupImmediatly: Cannot find popup {0}.", key);
  ClosePopupImmediatly(popup, valid);
}

void SvcPopup::ClosePopupImmediatly(CanvasPopupController* popup, std::optional<bool> valid) {
  if (!IsAlive(popup)) return;
  // Without a value neither Valid nor Cancel is called.
  if (valid) *valid ? popup->Valid() : popup->Cancel();
  popup->RemoveBackButtonListener();
  RemovePopup(popup);
  UnPauseTopPopup();
  // Has to come last: it destroys the popup, and it hides the container only if the stack is
  // already empty.
  PopupClosed(popup);
}

void SvcPopup::ClosePopupImmediatlyIfExist(const QString& key) {
  // Goes by pointer, because the overload that takes a key logs a warning when the popup is
  // missing.
  ClosePopupImmediatly(GetPopupByKey(key));
}

// Goes from the bottom up, so the popup in front stays in front until its own turn and the covered
// ones are not woken on the way.
void SvcPopup::CloseAllPopup() {
  while (IsPopupOpened()) ClosePopup(activePopups_.front(), false);
}

void SvcPopup::CloseAllPopupImmediatly() {
  while (IsPopupOpened()) ClosePopupImmediatly(activePopups_.front());
}

void SvcPopup::PopupClosed(CanvasPopupController* popup) {
  Destroy(popup->object());
  if (IsPopupOpened()) return;
  // One that is still on its way out would otherwise freeze, and reappear with the next popup.
  for (auto* leaving :
       GetComponentsInChildren<CanvasPopupController>(container(), Search::kIncludeInactive)) {
    if (!leaving->object()->isEnabled()) Destroy(leaving->object());
  }
  SetViewInteractable(true);
}

Action SvcPopup::CloseThen(const QString& key, bool valid, Action then) {
  // The popup is looked up when the action runs, not when it is made. It is closed before `then`,
  // so `then` may open a new popup under the same key without losing it.
  return [key, valid, then = std::move(then)] {
    Instance().ClosePopup(key, valid);
    Invoke(then);
  };
}

void SvcPopup::OnStart() {
  SvcCanvasContainer::OnStart();
  // With an empty container mask_ stays null and UpdateDimming does nothing.
  if (container() && !container()->childItems().isEmpty())
    mask_ = container()->childItems().first();
  SetViewInteractable(true);
}

CanvasPopupController& SvcPopup::Open(const QString& templatePath, const QString& key) {
  auto* popup = Instantiate<CanvasPopupController>(templatePath, container());
  if (!popup) throw Error("No popup controller in " + templatePath);
  // Before AddPopup, which uses the key to find a namesake.
  popup->SetKey(key);
  AddPopup(popup);
  popup->AddBackButtonListener();
  return *popup;
}

void SvcPopup::AddPopup(CanvasPopupController* popup) {
  // Checked before the push, or the new popup would find itself.
  if (ContainsPopup(popup->key())) {
    LogWarning("AddPopup: popup {0} already present.", popup->key());
    ClosePopupImmediatly(popup->key());
  }
  // Only now: closing the namesake has woken the popup that is about to be covered.
  PauseTopPopup();
  activePopups_.push_back(popup);
  // Covers a popup destroyed without being closed, which would leave a dangling pointer in the
  // stack. After a normal close there is nothing left to erase.
  connect(popup, &QObject::destroyed, this, [this, popup] { std::erase(activePopups_, popup); });
  UpdateDimming();
}

void SvcPopup::RemovePopup(CanvasPopupController* popup) {
  if (std::erase(activePopups_, popup) == 0) {
    LogWarning("RemovePopup: popup {0} not present.", popup->key());
  }
  // The last one takes the mask along as it leaves, as it was.
  UpdateDimming();
}

void SvcPopup::UpdateDimming() {
  // Those below are paused and faded out: the one in front says whether the screen dims.
  if (mask_ && IsPopupOpened()) mask_->setOpacity(GetTopPopup()->DimsScreen() ? 1 : 0);
}

void SvcPopup::PauseTopPopup() {
  if (CanvasPopupController* top = GetTopPopup()) top->Pause();
}

void SvcPopup::UnPauseTopPopup() {
  if (CanvasPopupController* top = GetTopPopup()) top->UnPause();
}

// The dimming mask lies in the container, and comes and goes with it.
void SvcPopup::SetViewInteractable(bool isInteractable) { SetActive(container(), !isInteractable); }

}  // namespace tavlin
