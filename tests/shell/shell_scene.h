#pragma once

#include "support/foundation.h"
#include "support/ui.h"

namespace tavlin::test {

/// The containers that the shell's services look for, over a screen with one button.
struct ShellScene : Ui {
  ShellScene() {
    Load(R"(Page { Scene.tag: "Canvas"
      Button { objectName: "screenButton" }
      Item { objectName: "popups"; Scene.tag: "PopupContainer"; anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.scrim }
      }
      Item { Scene.tag: "SpinnerContainer"; anchors.fill: parent }
    })");
  }

  Foundation foundation{*this};
};

}  // namespace tavlin::test
