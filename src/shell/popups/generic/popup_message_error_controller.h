#pragma once

#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// What the error popup needs of the accounts. Found through `Wiring`.
class IErrorPopupAccount {
 public:
  virtual ~IErrorPopupAccount() = default;
  /// Opens the e-mail to support, tagged as an error report.
  virtual void ReportError(const QString& prefillText) = 0;
};

/// The popup for an error that has no text of its own: its code, a way home and a way to support.
class PopupMessageErrorController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* errorCode MEMBER errorCode_)

 public:
  void Configure(const QString& code, Action action);
  QString ErrorCode() const { return errorCode_->text(); }

  Q_INVOKABLE void OnHome();
  Q_INVOKABLE void OnSupport();
  void OnBackPressed() override {}

 private:
  Label* errorCode_ = nullptr;
  Action action_;
};

}  // namespace tavlin
