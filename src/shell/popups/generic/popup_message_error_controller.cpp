/*
 * Gives an error popup two ways out, home and support, which share one path: support goes home
 * first, then hands the error code to the account service if one is found. The popup closes itself
 * here, so the configured action must not close it again.
 */
#include "shell/popups/generic/popup_message_error_controller.h"

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupMessageErrorController)

void PopupMessageErrorController::Configure(const QString& code, Action action) {
  errorCode_->SetText(code);
  action_ = std::move(action);
}

void PopupMessageErrorController::OnHome() {
  if (TavlinAppRoot* root = TavlinAppRoot::Root()) {
    const bool logged_in = root->IsUserLogged();
    Log::Guarded(
        [&] { root->SwitchToLevel(logged_in ? AppGlobals::LEVEL_MENU : AppGlobals::LEVEL_LOGIN); });
  }
  CloseByKey(true);
  Invoke(action_);
}

void PopupMessageErrorController::OnSupport() {
  // Read off the label before OnHome closes the popup that holds it.
  const QString prefill = LocaleUtils::Get(LabelKeyConstants::ERROR_CODE, ErrorCode());
  OnHome();
  if (auto* account = Wiring::Find<IErrorPopupAccount>()) account->ReportError(prefill);
}

}  // namespace tavlin

#include "moc_popup_message_error_controller.cpp"
