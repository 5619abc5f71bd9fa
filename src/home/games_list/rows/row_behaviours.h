#pragma once

#include "engine/scene/component.h"
#include "shell/popups/action.h"

// The small components that go with the rows of a list.

namespace tavlin {

/// A coloured bar that marks a selection.
class CtrlerSelector : public Component {
  Q_OBJECT

 public:
  /// "RRGGBB".
  Q_INVOKABLE void SetBgColor(const QString& hex);
  Q_INVOKABLE void ResetPosX() { object()->setX(0); }
};

/// Plays the removal of its object, whose animator takes the trigger "isRemoving" and reports the
/// end of the clip.
class RemoveWithAnim : public Component {
  Q_OBJECT

 public:
  void Remove(Action onDone);
  Q_INVOKABLE void OnAnimRemovingDone();

 private:
  Action onDone_;
};

}  // namespace tavlin
