/*
 * Adapts objects to the screen's shape and insets once, at their start. Insets come in screen
 * pixels and are converted to reference units through the corrected reference height, so the
 * resizers and the corrector rest on the same rule.
 */
#include "shell/layout/screen_adapters.h"

#include "engine/scene/stage.h"

namespace tavlin {
namespace {

constexpr QSize kAuthored = Stage::kReferenceSize;

void Grow(SceneObject* object, int inset_pixels) {
  if (inset_pixels <= 0) return;
  const QSize screen = Stage::Instance().ScreenSize();
  // An inset of 60 pixels on a screen 2400 high, with a reference height of 1200, adds 30 units.
  const double reference_height = HighRatioScreenCorrector::ReferenceResolution(screen).height();
  // Halves go to the even number.
  const double delta = std::nearbyint(reference_height * inset_pixels / screen.height());
  object->setImplicitHeight(object->implicitHeight() + delta);
  // A height that was never set follows the implicit one and has already grown; one that was set
  // explicitly has to grow here.
  if (object->height() != object->implicitHeight()) object->setHeight(object->height() + delta);
}

}  // namespace

TAVLIN_QML_TYPE(FooterResizer)
TAVLIN_QML_TYPE(HeaderPanelResizer)
TAVLIN_QML_TYPE(HighRatioScreenCorrector)

void FooterResizer::Start() { Grow(object(), Stage::Instance().SafeArea().y()); }

void HeaderPanelResizer::Start() {
  const QRect safe = Stage::Instance().SafeArea();
  // The safe area's y is the bottom inset, so what is left above it is the top one: 2400 - 60 -
  // 2240 = 100.
  Grow(object(), Stage::Instance().ScreenSize().height() - safe.y() - safe.height());
}

QSize HighRatioScreenCorrector::ReferenceResolution(QSize screen) {
  // The authored height is the minimum. For an authored 1000 by 2000, a screen of 1000 by 2400
  // gives 2400, and one of 1000 by 1500 still gives 2000.
  return kAuthored.expandedTo({0, screen.height() * kAuthored.width() / screen.width()});
}

double HighRatioScreenCorrector::FieldOfViewFactor(QSize screen) {
  // Stays at 1 until the screen is over 1 / 0.9, about 1.11, times as tall for its width as
  // authored. At 1.2 times it is 1.08.
  return std::max(
      1.0, 0.9 * screen.height() * kAuthored.width() / (kAuthored.height() * screen.width()));
}

void HighRatioScreenCorrector::Start() {
  if (camera_)
    camera_->setScale(camera_->scale() * FieldOfViewFactor(Stage::Instance().ScreenSize()));
}

}  // namespace tavlin

#include "moc_screen_adapters.cpp"
