#pragma once

#include <QImage>
#include <QObject>

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

class QAnimationDriver;

namespace tavlin {

class InputDispatcher;

/// The window and the canvas in it. The canvas is 1080 units wide and at least 1920 high, scaled to
/// the window, centred in a wider one, and clipped. Made on first use, and hidden until `Show`.
class Stage : public QObject {
 public:
  static constexpr QSize kReferenceSize{1080, 1920};

  Stage();
  ~Stage() override;
  static Stage& Instance();

  void Show(QSize window_size);
  /// Ticks the frame loop from a timer until it is asked to quit or the window is closed.
  void Run();

  QQuickWindow* window() const { return window_.get(); }
  QQmlEngine* qml() const { return qml_.get(); }
  InputDispatcher& input() const { return *input_; }

  SceneObject* canvas() const { return canvas_; }
  /// The parent of everything that the app shows.
  SceneObject* scene() const { return scene_; }
  /// Above the scene: for what the platform lays over the app, such as ads and account choosers.
  SceneObject* overlay() const { return overlay_; }

  /// Device pixels for one canvas unit.
  double PixelsPerUnit() const;
  /// The window's size in device pixels, and the part of it (y up) that no cut-out covers.
  QSize ScreenSize() const;
  QRect SafeArea() const;
  void SetSafeMargins(QMargins pixels) { safe_margins_ = pixels; }

  /// Lets columns, rows and layouts place their children now rather than at the end of the frame.
  void UpdateLayout();

  /// The canvas as it is drawn now, in device pixels. Works without a display.
  QImage Capture();

  Event<> OnScaleChanged;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FitCanvas();
  void ClearScene();

  std::unique_ptr<QAnimationDriver> animation_driver_;
  std::unique_ptr<QQmlEngine> qml_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<InputDispatcher> input_;
  SceneObject* canvas_;
  SceneObject* scene_;
  SceneObject* overlay_;
  QMargins safe_margins_;
};

}  // namespace tavlin
