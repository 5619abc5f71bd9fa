#pragma once

#include "engine/ui/selectable.h"

namespace tavlin {

/// A control that is on or off; `Checkable` in QML. Of the toggles that name the same object as
/// their `group`, one is on at a time, and a click cannot turn it off.
class Toggle : public Selectable {
  Q_OBJECT
  Q_PROPERTY(bool isOn READ isOn WRITE SetIsOn NOTIFY isOnChanged)
  Q_PROPERTY(QQuickItem* group MEMBER group_)

 public:
  bool isOn() const { return on_; }
  /// Announces a change as a click does.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  /// The group must be an ancestor of its toggles.
  void SetGroup(SceneObject* group) { group_ = group; }

  void OnPointerClick(PointerEvent&) override;

  Event<bool> OnValueChanged;

 signals:
  void isOnChanged();
  void valueChanged(bool on);
  void clicked();

 private:
  void Set(bool on, bool notify);

  bool on_ = false;
  SceneObject* group_ = nullptr;
};

}  // namespace tavlin
