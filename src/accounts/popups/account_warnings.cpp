/*
 * Opens the two account warnings and carries out the player's choice. The SvcPopup methods create
 * a popup from its prefab and hand it the caller's callbacks, which the controller keeps until a
 * button is clicked. A click is reported to analytics, then runs its callback and closes the
 * popup. Cancelling the Facebook warning differs: it leads to a confirmation, which can bring the
 * warning back.
 */
#include "accounts/popups/account_warnings.h"

#include "accounts/login/login_partners_helper.h"
#include "analytics/tavlin_events.h"
#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupAlertGuessController)
TAVLIN_QML_TYPE(PopupAlertFacebookController)

void SvcPopup::ShowAlertGuest(Action onGuest, Action onApple, Action onGoogle) {
  ShowTemplatePopup<PopupAlertGuessController>(PopupAlertGuessController::Key,
                                               "prefabs/Popups/PopupAlertGuestPrefab")
      ->Configure(std::move(onGuest), std::move(onApple), std::move(onGoogle));
}

void SvcPopup::ShowAlertFacebook(Action onCancel, Action onApple, Action onGoogle) {
  ShowTemplatePopup<PopupAlertFacebookController>(PopupAlertFacebookController::Key,
                                                  "prefabs/Popups/PopupAlertFacebookPrefab")
      ->Configure(std::move(onCancel), std::move(onApple), std::move(onGoogle));
}

void PopupAlertGuessController::Configure(Action onGuest, Action onApple, Action onGoogle) {
  onGuest_ = std::move(onGuest);
  onApple_ = std::move(onApple);
  onGoogle_ = std::move(onGoogle);
  LoginPartnersHelper::ConfigureText(message_, "Txt.Popup.Connection.Guest.Message");
}

void PopupAlertGuessController::OnClick(const QString& actionName, const Action& action) {
  TavlinEvents::AlertGuestPopup(actionName);
  // `action` refers to a field of the popup itself, so it runs before the popup is closed.
  Invoke(action);
  OnQuit();
}

void PopupAlertGuessController::OnQuit() { SvcPopup::Instance().ClosePopup(Key, false); }

void PopupAlertFacebookController::Configure(Action onCancel, Action onApple, Action onGoogle) {
  onCancel_ = std::move(onCancel);
  onApple_ = std::move(onApple);
  onGoogle_ = std::move(onGoogle);
}

void PopupAlertFacebookController::Choose(const QString& actionName, const Action& action) {
  TavlinEvents::AlertFacebookPopup(actionName);
  Invoke(action);
  SvcPopup::Instance().ClosePopup(Key, true);
}

// Does not run the cancel callback itself, but hands it to the confirmation popup along with an
// action that shows this warning again. The "cancel" event is recorded at this first step, even
// when the player then turns back.
void PopupAlertFacebookController::OnCancelClick() {
  TavlinEvents::AlertFacebookPopup("cancel");
  // Holds copies of the callbacks, because it runs after the popup that stored them has been
  // closed.
  const auto warnAgain = [onCancel = onCancel_, onApple = onApple_, onGoogle = onGoogle_] {
    SvcPopup::Instance().ShowAlertFacebook(onCancel, onApple, onGoogle);
  };
  SvcPopup::Instance().ClosePopupImmediatly(this);
  SvcPopup::Instance().ShowConfirmationCanvasPopup(
      LocaleUtils::Get("Txt.Popup.FacebookAlert.Title"),
      LocaleUtils::Get("Txt.Popup.FacebookAlert.Cancel.Desc"), warnAgain, onCancel_);
}

}  // namespace tavlin

#include "moc_account_warnings.cpp"
