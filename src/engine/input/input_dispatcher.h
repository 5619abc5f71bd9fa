#pragma once

#include <QObject>

#include <functional>
#include <vector>

#include "engine/input/pointer.h"

class QSinglePointEvent;

namespace tavlin {

/// Takes the window's pointer and key events and delivers them in the frame's input phase as press,
/// click, drag, hover and scroll. Only text inputs get their events from Qt.
class InputDispatcher : public QObject {
 public:
  InputDispatcher(QQuickWindow* window, SceneObject* canvas);

  bool back_pressed() const { return back_pressed_; }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool FilterMouse(const QSinglePointEvent& event);
  QPointF WorldPosition(const QSinglePointEvent& event) const;

  void Deliver();
  void Press(QPointF position);
  void Move(QPointF position);
  void Release(QPointF position);
  void Scroll(QPointF position, QPointF delta);
  void Hover(SceneObject* hit);
  void EndPress();
  /// Tells the pressed object whether the pointer is still over it.
  void FollowPress(QPointF position);

  QQuickWindow* window_;
  SceneObject* canvas_;
  std::vector<std::function<void()>> queue_;
  PointerEvent pointer_;
  WeakRef<SceneObject> press_receiver_;
  WeakRef<SceneObject> hovered_;
  bool down_ = false;
  bool over_pressed_ = false;
  bool editing_text_ = false;
  bool back_pressed_ = false;
};

}  // namespace tavlin
