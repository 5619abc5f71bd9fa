/*
 * Fills the cup popup for one league level and shares a picture of it. Sharing runs in steps: the
 * popup is posed, the old file removed, the picture taken in a routine and then offered for
 * sharing. The controls come back only in the callback of that last step.
 */
#include "leagues_shop/popups/popup_league_cup_controller.h"

#include "accounts/profile/svc_profile.h"
#include "foundation/localization/locale_utils.h"
#include "leagues_shop/sharing/abstract_controller_window.h"
#include "leagues_shop/sharing/screenshots.h"
#include "leagues_shop/widgets/league_looks.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using LocaleUtils::Get;

// Removing, taking and sharing the screenshot must all use this same key.
constexpr auto kScreenShotKey = "League_cup_";

}  // namespace

TAVLIN_QML_TYPE(PopupLeagueCupController)

void SvcPopup::ShowLeagueCupPopup(int cupLevel) {
  ShowTemplatePopup<PopupLeagueCupController>(PopupLeagueCupController::KEY,
                                              "prefabs/Popups/PopupLeagueCupPrefab")
      ->Configure(cupLevel);
}

void PopupLeagueCupController::Configure(int cupLevel) {
  using namespace LabelKeyConstants;
  // Stored before configured() is emitted, since QML reads the property again on that signal.
  // Start() also passes it to the animator.
  cupLevel_ = cupLevel;
  // Two translations: the inner one gives the league's full name, which the outer one puts into
  // the message.
  message_->SetText(
      Get(CONTENT_LABEL, Get(GetLeagueLabelKeyByLevel(cupLevel, /*shortVersion=*/false))));
  rank_->SetText(ShortLeagueName(cupLevel));
  emit configured();
}

void PopupLeagueCupController::goToProfile() {
  SvcProfile::Instance().ShowMyProfile();
  Quit();
}

void PopupLeagueCupController::Share() {
  // Must come before the capture, or the buttons would be in the picture and the logo would not.
  Pose(true);
  // Else an earlier cup's picture would be shared.
  Screenshots::RemoveScreenshot(kScreenShotKey);
  StartRoutine(Screenshots::TakeScreenshotFromRect(
      kScreenShotKey, Weak(this, &PopupLeagueCupController::OnCaptured), share_));
}

void PopupLeagueCupController::OnCaptured() {
  Screenshots::ShareScreenshotFile(kScreenShotKey, Get(strShare_), [this](const QString& how) {
    // Restores the popup whatever the outcome, before an error is shown.
    Pose(false);
    if (how == Screenshots::kFailed) ShowShareError();
  });
}

void PopupLeagueCupController::Pose(bool forScreenshot) {
  // The controls and the logo are opposites: one is visible exactly when the other is hidden.
  for (SceneObject* control : toHideBeforeScreenshot_) SetActive(control, !forScreenshot);
  SetActive(tavlinLogo_, forScreenshot);
}

}  // namespace tavlin

#include "moc_popup_league_cup_controller.cpp"
