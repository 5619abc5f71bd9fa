#pragma once

#include "engine/scene/component.h"
#include "shell/levels/side_panel.h"

namespace tavlin {

/// The game screen's drop-down menu, as a side panel so that the back key closes it.
class GameboardMenuPanel : public Component, public ISidePanel {
  Q_OBJECT

 public:
  bool IsShown() const override { return IsActiveSelf(object()); }
  Q_INVOKABLE void Show() override { SetActive(object(), true); }
  Q_INVOKABLE void Hide() override { SetActive(object(), false); }
};

}  // namespace tavlin
