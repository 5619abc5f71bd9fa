/*
 * Averages the frame rate over an interval and shows it in a label, coloured by speed. Update adds
 * up the rates of the frames, and the Display routine takes the sum and the count once per
 * interval and resets both.
 */
#include "shell/debug/framerate.h"

#include "engine/core/clock.h"
#include "engine/ui/label.h"
#include "foundation/config/config_manager.h"

namespace tavlin {

TAVLIN_QML_TYPE(Framerate)

QColor Framerate::ColorOfRate(double rate) {
  QColor color = rate >= 30  ? QColor(0, 255, 0)
                 : rate > 15 ? QColor(255, 235, 4)
                             : QColor(255, 0, 0);
  color.setAlphaF(0.6F);
  return color;
}

void Framerate::Start() {
  if (ConfigManager::BUNDLE_IDENTIFIER().startsWith("com.kestraworks.alpha")) {
    StartRoutine(Display());
  } else {
    SetActive(object(), false);
  }
}

void Framerate::Update() {
  if (Time::DeltaTime() <= 0) return;
  ++frames_;
  accum_ += 1 / Time::DeltaTime();
}

Routine Framerate::Display() {
  while (auto* text = GetComponent<Label>()) {
    co_await Seconds(frequency_);
    // This is the mean of the frames' own rates: frames of 0.01 s and 0.04 s give (100 + 25) / 2 =
    // 62.5. The lower bound of 1 makes an interval without frames give 0.
    const double rate = std::exchange(accum_, 0) / std::max(std::exchange(frames_, 0), 1);
    text->SetText(QString::number(rate, 'f', std::clamp(nbDecimal_, 0, 10)));
    text->SetColor(ColorOfRate(rate));
  }
}

}  // namespace tavlin

#include "moc_framerate.cpp"
