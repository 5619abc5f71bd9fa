#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"

namespace tavlin {

/// The base of the controls: an item that knows whether it is hovered, pressed and usable. It draws
/// nothing; the kit gives it its looks.
class Selectable : public QQuickItem, public IPressHandler, public IHoverHandler {
  Q_OBJECT
  Q_PROPERTY(bool interactable READ interactable WRITE SetInteractable NOTIFY stateChanged)
  Q_PROPERTY(bool pressed READ pressed NOTIFY stateChanged)
  Q_PROPERTY(bool hovered READ hovered NOTIFY stateChanged)

 public:
  /// Off: it looks disabled and does not react. A whole group is frozen without a change of looks
  /// through the `enabled` of an ancestor.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { Change(interactable_, interactable); }
  /// Only while the pointer that pressed it is over it: sliding off is the way not to click.
  bool pressed() const { return pressed_ && !slidOff_ && interactable_; }
  bool hovered() const { return hovered_ && interactable_; }

  void OnPointerDown(PointerEvent&) override {
    Change(slidOff_, false);
    Change(pressed_, true);
  }
  void OnPointerUp(PointerEvent&) override { Change(pressed_, false); }
  void OnPressedPointerOver(bool over) override { Change(slidOff_, !over); }
  void OnHover(bool hovered) override { Change(hovered_, hovered); }

 signals:
  void stateChanged();

 private:
  void Change(bool& state, bool value);

  bool interactable_ = true;
  bool pressed_ = false;
  bool slidOff_ = false;
  bool hovered_ = false;
};

}  // namespace tavlin
