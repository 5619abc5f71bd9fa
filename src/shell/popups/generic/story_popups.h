#pragma once

#include <chrono>

#include "engine/animation/animator.h"
#include "shell/popups/canvas_popup_controller.h"

// The popups that only tell the player something.

namespace tavlin {

/// Explains the players' levels.
class PopupEloController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(QString keyLocalization MEMBER keyLocalization_)
  Q_PROPERTY(tavlin::Label* txtContent MEMBER txtContent_)

 public:
  void Configure(Action onQuit);

  Q_INVOKABLE void Quit() { Invoke(onQuit_); }
  void OnBackPressed() override { Quit(); }

 private:
  QString keyLocalization_;
  Label* txtContent_ = nullptr;
  Action onQuit_;
};

/// The news story of the day.
class PopupNewsMessageController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* message MEMBER message_)

 public:
  static constexpr auto KEY = "PopupNewsMessageController";

  void SetMessage(const QString& message) { message_->SetText(message); }
  Q_INVOKABLE void OnClickClose() { CloseByKey(false); }

 private:
  Label* message_ = nullptr;
};

/// The tutorial's last word. The back key closes it without running its action.
class PopupTutoController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Animator* animator MEMBER animator_)

 public:
  void Configure(Action onQuit) { onQuit_ = std::move(onQuit); }

  void PopupShown() override;
  Q_INVOKABLE void OnNext() { Invoke(onQuit_); }

 private:
  Animator* animator_ = nullptr;
  Action onQuit_;
};

/// The rules of the leagues, or of a cup. The description says how long the tournament lasts.
class PopupLeagueRules : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* rules MEMBER rules_)

 public:
  void Configure(const QString& titleKey, const QString& descriptionKey,
                 std::chrono::milliseconds length);
  Q_INVOKABLE void Close() { CloseByKey(false); }

 private:
  Label* rules_ = nullptr;
};

}  // namespace tavlin
