/*
 * Delays showing its object with a timed call, whose handle also records that a show is pending.
 */
#include "shell/blocking/spinner_controller.h"

namespace tavlin {
namespace {

constexpr double kAppearanceDelay = 0.5;

}  // namespace

TAVLIN_QML_TYPE(SpinnerController)

bool SpinnerController::Active() const { return activation_.running() || IsActiveSelf(object()); }

void SpinnerController::SetActive(bool active) {
  if (!active) {
    // Without this, a hide during the delay would be followed by a late show.
    activation_.Stop();
    // Qualified because the member of the same name hides the free function.
    tavlin::SetActive(object(), false);
  } else if (activation_.running()) {
    ForceActivation();
  } else {
    activation_ = CallAfter(this, kAppearanceDelay, [this] { ForceActivation(); });
  }
}

void SpinnerController::ForceActivation() {
  // Ends a delay that is still running when the call comes from outside.
  activation_.Stop();
  tavlin::SetActive(object(), true);
}

}  // namespace tavlin

#include "moc_spinner_controller.cpp"
