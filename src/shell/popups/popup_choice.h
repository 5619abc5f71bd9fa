#pragma once

#include <QString>

#include "shell/popups/action.h"

namespace tavlin {

/// One button of a multiple-choice popup.
struct PopupChoice {
  enum class ButtonType {
    FRONTWARD,
    BACKWARD,
    DEFAULT,
    CANCEL,
    YELLOW,
    FACEBOOK,
    TWITTER,
    MAIL,
    SMS,
    CLOSE
  };

  QString text;
  ButtonType type;
  Action action;
};

}  // namespace tavlin
