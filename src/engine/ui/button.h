#pragma once

#include "engine/ui/selectable.h"

namespace tavlin {

/// A control that is clicked; `Clickable` in QML. Templates bind `onClicked`, code `OnClick`.
class Button : public Selectable {
  Q_OBJECT

 public:
  void OnPointerClick(PointerEvent&) override;

  Event<> OnClick;

 signals:
  void clicked();
};

}  // namespace tavlin
