/*
 * Keeps a list of keys and shows one spinner while the list has an entry. The first key turns the
 * back button off. When the last key goes, the spinner is released at once or after a countdown
 * that OnUpdate runs down, and Release hides it and turns the button on again. A key shown during
 * the countdown keeps the spinner up, since the release there also needs an empty list.
 */
#include "shell/blocking/svc_spinner.h"

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/scene/templates.h"
#include "shell/blocking/svc_back_button.h"

namespace tavlin {
namespace {

// An empty key is held under "spinner", so it shares one entry with a caller that passes that word
// itself.
QString Stored(const QString& key) { return key.isEmpty() ? "spinner" : key; }

}  // namespace

bool SvcSpinner::showSpinner(const QString& key, bool, bool showImmediatly) {
  if (hasSpinner(key)) return true;
  ActiveSpinner(true, showImmediatly);
  if (spinnerList_.isEmpty()) SvcBackButton::Instance().SetActive(false);
  spinnerList_ << Stored(key);
  return true;
}

bool SvcSpinner::hideSpinner(const QString& key, bool, bool immediate) {
  spinnerList_.removeOne(Stored(key));
  if (!spinnerList_.isEmpty()) return true;
  deactiveTimer_ = immediate ? 0 : DEACTIVE_DURATION;
  if (immediate) Release();
  return true;
}

bool SvcSpinner::removeAllSpinners(bool) {
  if (!activeSpinner_) return false;
  spinnerList_.clear();
  Release();
  return true;
}

bool SvcSpinner::hasSpinner(const QString& key) const { return spinnerList_.contains(Stored(key)); }

void SvcSpinner::SetContainerVisible(bool visible) {
  if (container()) container()->setOpacity(visible ? 1 : 0);
}

void SvcSpinner::OnStart() {
  SvcCanvasContainer::OnStart();
  if (!container()) return;
  activeSpinner_ = Instantiate<SpinnerController>("prefabs/Spinner", container());
  activeSpinner_->SetActive(false);
  SetActive(container(), false);
}

void SvcSpinner::OnUpdate() {
  if (deactiveTimer_ <= 0) return;
  deactiveTimer_ -= Time::DeltaTime();
  if (deactiveTimer_ <= 0 && spinnerList_.isEmpty()) return Release();
  // Asks for a frame by the time the countdown ends: 0.1 s into the 0.6 s, that is within 0.5 s.
  FrameLoop::Instance().WakeWithin(std::max(deactiveTimer_, 0.0));
}

void SvcSpinner::ActiveSpinner(bool isActive, bool forceActive) {
  if (!activeSpinner_) return;
  if (isActive && forceActive) {
    activeSpinner_->ForceActivation();
  } else {
    activeSpinner_->SetActive(isActive);
  }
  SetActive(container(), isActive);
  BlockRaycaster(isActive);
}

void SvcSpinner::Release() {
  ActiveSpinner(false, false);
  SvcBackButton::Instance().SetActive(true);
}

}  // namespace tavlin
