#pragma once

#include "engine/ui/label.h"
#include "protocol/dto/game_configs.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

// The popups of the special bet of the moment. Each reads the bet once, when it starts.

/// Announces a pro bet; it closes itself when the bet is over already.
class PopupProBetController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* timeLeftMessage MEMBER timeLeftMessage_)
  Q_PROPERTY(tavlin::Label* betValue MEMBER betValue_)
  Q_PROPERTY(tavlin::Label* gainValue MEMBER gainValue_)

 public:
  Q_INVOKABLE void OnNext();

 protected:
  void Start() override;

 private:
  Label* timeLeftMessage_ = nullptr;
  Label* betValue_ = nullptr;
  Label* gainValue_ = nullptr;
};

/// Announces any other special bet; the template says which.
class PopupSpecialBetController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* timerText MEMBER timerText_)

 public:
  Q_INVOKABLE void OnClickClose() { CloseByKey(true); }

 protected:
  void Start() override;

 private:
  Label* timerText_ = nullptr;
};

/// Warns of a flash game's short turns before it is created.
class PopupFlashBetConfirmationController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* timerText MEMBER timerText_)

 public:
  void Configure(Action onYes) { onYes_ = std::move(onYes); }
  Q_INVOKABLE void OnClickYes();
  Q_INVOKABLE void OnClickNo() { CloseByKey(false); }

 protected:
  void Start() override;

 private:
  Label* timerText_ = nullptr;
  Action onYes_;
  dto::Ref<dto::BetConfDto> specialBetConfDto_;
};

}  // namespace tavlin
