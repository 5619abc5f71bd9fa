#pragma once

#include "engine/scene/component.h"
#include "shell/popups/action.h"

namespace tavlin {

/// Praises the tutorial's first word and tells what comes next. It lies in the game screen, not on
/// the popup stack.
class PopupAfterFirstWordController : public Component {
  Q_OBJECT

 public:
  void Configure(Action onQuit) { onQuit_ = std::move(onQuit); }
  Q_INVOKABLE void Close();

 protected:
  void OnEnable() override;

 private:
  Action onQuit_;
};

}  // namespace tavlin
