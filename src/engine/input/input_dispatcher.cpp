/*
 * Turns window events into calls on the pointer interfaces, in two steps. The event filter decides
 * at once whether Qt may have an event, and queues a closure with the values it needs. `Deliver`
 * runs the closures in order in the frame's input phase, where raycasts find the receivers. Press,
 * move and release share `pointer_`; handlers may change the drag's receiver in it, so it is read
 * afresh after a hook.
 */
#include "engine/input/input_dispatcher.h"

#include <QLineF>
#include <QQuickWindow>

#include "engine/core/frame_loop.h"
#include "engine/input/handlers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"

namespace tavlin {
namespace {

using detail::FindReceiver;
using detail::Send;

constexpr double kDragThreshold = 20;
/// Canvas units for each eighth of a degree; a notch has 120.
constexpr double kWheelSpeed = 1.5;

// Qt keeps these classes private, so they are recognised by name. A disabled field does not count,
// and a press on it is handled like any other.
bool IsTextInput(const SceneObject* object) {
  return object && object->isEnabled() &&
         (object->inherits("QQuickTextInput") || object->inherits("QQuickTextEdit"));
}

/// The topmost thing on the overlay that has a `back` signal gets the key in place of the app.
bool OverlayTakesBack() {
  const QList<SceneObject*> layers = Children(Stage::Instance().overlay());
  const auto taker = std::find_if(layers.rbegin(), layers.rend(), [](const SceneObject* layer) {
    return IsActive(layer) && layer->metaObject()->indexOfSignal("back()") >= 0;
  });
  return taker != layers.rend() && QMetaObject::invokeMethod(*taker, "back");
}

}  // namespace

InputDispatcher::InputDispatcher(QQuickWindow* window, SceneObject* canvas)
    : window_(window), canvas_(canvas) {
  window->installEventFilter(this);
  FrameLoop::Instance().EveryFrame(Phase::kInput, this, [this] { Deliver(); });
}

bool InputDispatcher::eventFilter(QObject*, QEvent* event) {
  // Text fields take their keys from Qt, but what they change is seen in a frame too.
  if (event->isInputEvent() || event->type() == QEvent::Leave ||
      event->type() == QEvent::InputMethod) {
    FrameLoop::Instance().Wake();
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return FilterMouse(*static_cast<QMouseEvent*>(event));
    case QEvent::Wheel: {
      const auto& wheel = *static_cast<QWheelEvent*>(event);
      // The event is gone by the time the closure runs, so the values are copied now. One notch of
      // 120 scrolls 180 canvas units.
      queue_.emplace_back([this, at = WorldPosition(wheel), turn = QPointF(wheel.angleDelta())] {
        Scroll(at, turn * kWheelSpeed);
      });
      return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      // Qt turns the first finger of an ignored touch into mouse events.
      event->ignore();
      return true;
    case QEvent::Leave:
      queue_.emplace_back([this] { Hover(nullptr); });
      return false;
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) return false;
      if (!key.isAutoRepeat()) queue_.emplace_back([this] { back_pressed_ = !OverlayTakesBack(); });
      return true;
    }
    default:
      return false;
  }
}

bool InputDispatcher::FilterMouse(const QSinglePointEvent& event) {
  const QPointF at = WorldPosition(event);
  if (event.type() == QEvent::MouseMove) {
    if (!editing_text_) queue_.emplace_back([this, at] { Move(at); });
    return !editing_text_;
  }
  if (event.button() != Qt::LeftButton) return true;
  if (event.type() == QEvent::MouseButtonRelease) {
    // The press went to Qt, so its release must as well; nothing was queued that would need a
    // `Release`.
    if (std::exchange(editing_text_, false)) return false;
    queue_.emplace_back([this, at] { Release(at); });
    return true;
  }

  // Decided here and not in the frame, because the return value tells Qt now whether the field
  // gets the press.
  editing_text_ = IsTextInput(Raycast(canvas_, at));
  if (editing_text_) return false;
  // Qt sends a double click on top of the second press, so queueing it too would press twice.
  if (event.type() == QEvent::MouseButtonPress) queue_.emplace_back([this, at] { Press(at); });
  return true;
}

QPointF InputDispatcher::WorldPosition(const QSinglePointEvent& event) const {
  return ToWorld(window_->contentItem(), event.position());
}

void InputDispatcher::Deliver() {
  // A finger that is down can move at any moment.
  if (down_) FrameLoop::Instance().Wake();
  // Cleared before the queue runs, so a back press lasts from this input phase to the next.
  back_pressed_ = false;
  // Taken out first: what a handler causes to be queued waits for the next frame.
  for (const auto& input : std::exchange(queue_, {})) input();
}

void InputDispatcher::Press(QPointF position) {
  // The release can be lost, for instance when the window is minimised during a drag.
  if (down_) Release(pointer_.position);
  SceneObject* hit = Raycast(canvas_, position);
  // Editing goes on after a press on the frame of the field, or on a button in it.
  if (QQuickItem* focused = window_->activeFocusItem(); IsTextInput(focused)) {
    const SceneObject* field = focused->parentItem();
    if (!hit || (hit != field && !field->isAncestorOf(hit))) focused->setFocus(false);
  }

  down_ = true;
  pointer_ = {.position = position, .pressPosition = position, .pressed = hit};
  // A disabled object still blocks what lies behind it: the press ends here without a receiver.
  if (!hit || !hit->isEnabled()) return;
  press_receiver_ = FindReceiver<IPressHandler>(hit);
  over_pressed_ = true;
  // Set before any hook runs, so that `OnPointerDown` can already clear or replace it.
  pointer_.pointerDrag = FindReceiver<IDragHandler>(hit);
  Send(press_receiver_, &IPressHandler::OnPointerDown, pointer_);
  Send(pointer_.pointerDrag, &IDragHandler::OnInitializePotentialDrag, pointer_);
}

void InputDispatcher::Move(QPointF position) {
  if (!down_) return Hover(Raycast(canvas_, position));
  if (position == pointer_.position) return;
  pointer_.delta = position - std::exchange(pointer_.position, position);
  FollowPress(position);
  if (!pointer_.pointerDrag) return;

  if (!pointer_.dragging) {
    const double distance = QLineF(pointer_.pressPosition, position).length();
    // Measured from the press, not summed over moves: (12, 16) away is exactly 20 and begins the
    // drag, (12, 15) is about 19.2 and does not yet.
    if (pointer_.useDragThreshold && distance < kDragThreshold) return;
    pointer_.dragging = true;
    Send(pointer_.pointerDrag, &IDragHandler::OnBeginDrag, pointer_);
    if (!pointer_.pointerDrag) return;
  }
  // Another object's drag takes the press away, which also rules out a click. When the receiver is
  // the same, it stays pressed until the release.
  if (press_receiver_ != pointer_.pointerDrag) EndPress();
  Send(pointer_.pointerDrag, &IDragHandler::OnDrag, pointer_);
}

void InputDispatcher::Release(QPointF position) {
  if (!std::exchange(down_, false)) return;
  pointer_.position = position;
  const WeakRef<SceneObject> pressed = press_receiver_;
  // A click needs a release over the same enabled receiver and no drag in progress. A drag whose
  // receiver was cleared does not by itself prevent it. This is worked out before `EndPress`
  // empties the member.
  const bool clicked = pressed && pressed->isEnabled() &&
                       !(pointer_.dragging && pointer_.pointerDrag) &&
                       pressed == FindReceiver<IPressHandler>(Raycast(canvas_, position));
  EndPress();
  if (clicked) Send(pressed, &IPressHandler::OnPointerClick, pointer_);
  if (pointer_.dragging) Send(pointer_.pointerDrag, &IDragHandler::OnEndDrag, pointer_);
  pointer_ = {};
}

void InputDispatcher::Scroll(QPointF position, QPointF delta) {
  SceneObject* hit = Raycast(canvas_, position);
  if (!hit || !hit->isEnabled()) return;
  // A separate event, so that the wheel leaves a press or drag in progress untouched.
  PointerEvent event{.position = position, .scrollDelta = delta};
  Send(FindReceiver<IScrollHandler>(hit), &IScrollHandler::OnScroll, event);
}

void InputDispatcher::Hover(SceneObject* hit) {
  SceneObject* receiver = hit && hit->isEnabled() ? FindReceiver<IHoverHandler>(hit) : nullptr;
  if (receiver == hovered_) return;
  // The old receiver hears first, and `hovered_` already names the new one while it does.
  Send(std::exchange(hovered_, receiver), &IHoverHandler::OnHover, false);
  Send(receiver, &IHoverHandler::OnHover, true);
}

void InputDispatcher::FollowPress(QPointF position) {
  if (!press_receiver_) return;
  const bool over = press_receiver_ == FindReceiver<IPressHandler>(Raycast(canvas_, position));
  // Reports crossings only: moves that stay inside or stay outside send nothing.
  if (std::exchange(over_pressed_, over) != over) {
    Send(press_receiver_.get(), &IPressHandler::OnPressedPointerOver, over);
  }
}

void InputDispatcher::EndPress() {
  // Emptied before the hook runs, so the same press cannot be ended twice.
  Send(std::exchange(press_receiver_, {}), &IPressHandler::OnPointerUp, pointer_);
}

}  // namespace tavlin
