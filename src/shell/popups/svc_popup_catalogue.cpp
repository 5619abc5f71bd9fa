/*
 * Composes the app's generic dialogs from the stack's primitives. Each Show method picks a
 * template and a key, opens the popup, fills it and shows the container. The key decides what can
 * coexist: dialogs with different keys stack up, and one with a key already in use replaces the
 * open one. Actions reach the popup either bare, when they or the popup must do the closing, or
 * wrapped in CloseThen, which closes first and then runs them.
 */
#include "foundation/localization/locale_utils.h"
#include "foundation/localization/localization.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/generic/popup_message_controller.h"
#include "shell/popups/generic/popup_message_error_controller.h"
#include "shell/popups/generic/popup_multiple_controller.h"
#include "shell/popups/generic/popup_retry_controller.h"
#include "shell/popups/generic/story_popups.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using namespace LabelKeyConstants;
using LocaleUtils::Get;

constexpr auto kOk = "Txt.Popup.Buttons.Ok";
// Shared by the league and the cup rules, which differ in their label keys.
constexpr auto kRulesTemplate = "prefabs/Popups/PopupLeagueRules";

// An empty text means the default label, which is how ShowConfirmationCanvasPopup gets both of its
// button texts.
QString OrDefault(const QString& text, const char* key) { return text.isEmpty() ? Get(key) : text; }

}  // namespace

// The popup is on the stack when this returns, but the container has not been shown: the caller
// sets the title, which picks the colour, and then calls ShowPopup.
PopupMessageController* SvcPopup::InstantiateMessageTemplate(
    const QString& key, const QString& message, Action onValid, const QString& validText,
    Action onCancel, const QString& cancelText, Action onQuit, bool boldable) {
  auto* popup = InstantiatePopupTemplate<PopupMessageController>(
      boldable ? "prefabs/Popups/PopupBoldableMessagePrefab" : "prefabs/Popups/PopupMessagePrefab",
      key);
  popup->SetMessage(message);
  popup->Configure(std::move(onValid), validText, std::move(onCancel), cancelText,
                   std::move(onQuit));
  return popup;
}

void SvcPopup::ShowConfirmationMessagePopup(const QString& key, const QString& title,
                                            const QString& message, Action onValid) {
  // No cancel and no quit action are passed, so there is one button and no cross, and the back key
  // does nothing.
  InstantiateMessageTemplate(key, message, std::move(onValid), Get(kOk))
      ->SetConfirmationTitle(title);
  ShowPopup();
}

void SvcPopup::ShowErrorMessagePopup(const QString& key, const QString& title,
                                     const QString& message, Action onValid) {
  InstantiateMessageTemplate(key, message, std::move(onValid), Get(kOk))->SetErrorTitle(title);
  ShowPopup();
}

void SvcPopup::ShowBlockerErrorMessagePopup(const QString& key, const QString& title,
                                            const QString& message) {
  // With no action at all there is no button and no cross, and the back key is ignored. The popup
  // stays until code closes it by its key.
  ShowErrorMessagePopup(key, title, message, {});
}

void SvcPopup::ShowAskConfirmationPopup(const QString& key, const QString& title,
                                        const QString& message, Action onValid,
                                        const QString& validText, Action onCancel,
                                        const QString& cancelText, Action onQuit, bool boldable) {
  // With both onValid and onCancel set and no onQuit, the popup counts as a question, which the
  // back key closes without running either.
  auto* popup = InstantiateMessageTemplate(
      key, message, std::move(onValid), OrDefault(validText, "Txt.Popup.Buttons.DefaultValid"),
      std::move(onCancel), OrDefault(cancelText, "Txt.Popup.Buttons.DefaultCancel"),
      std::move(onQuit), boldable);
  popup->SetTitle(title);
  ShowPopup();
}

void SvcPopup::ShowInformationCanvasPopup(const QString& text, Action onOk) {
  ShowInformationCanvasPopup(Get("Txt.Popup.Title.Message"), text, std::move(onOk));
}

void SvcPopup::ShowInformationCanvasPopup(const QString& title, const QString& text, Action onOk) {
  // The key comes from the title, so a second "Gift" replaces the first as "info_Gift". The
  // overload without a title uses the same one each time, so its messages replace one another.
  const QString key = "info_" + title;
  ShowConfirmationMessagePopup(key, title, text, CloseThen(key, true, std::move(onOk)));
}

void SvcPopup::ShowErrorCanvasPopup(const QString& titleKey, const QString& textKey, Action onOk) {
  // Keyed by the text, so the same error shown twice leaves one popup, while different errors
  // stack up.
  const QString key = "retry_" + textKey;
  if (!Localization::instance().HasKey(textKey)) {
    // The action goes in bare, unlike below, because this popup closes itself before running it.
    // Wrapped in CloseThen it would look for a popup that has already left the stack.
    return ShowErrorMessageWithSupportPopup(key, textKey, std::move(onOk));
  }
  ShowErrorMessagePopup(key, Get(titleKey), Get(textKey), CloseThen(key, true, std::move(onOk)));
}

void SvcPopup::ShowErrorCanvasPopup(const QString& textKey, Action onOk) {
  ShowErrorCanvasPopup(POPUP_TITLE_ERROR, textKey, std::move(onOk));
}

void SvcPopup::ShowErrorMessageWithSupportPopup(const QString& key, const QString& code,
                                                Action action) {
  ShowTemplatePopup<PopupMessageErrorController>(key, "prefabs/Popups/PopupMessageErrorPrefab")
      ->Configure(code, std::move(action));
}

void SvcPopup::ShowConfirmationCanvasPopup(const QString& text, Action onCancel, Action onOk,
                                           const QString& key) {
  ShowConfirmationCanvasPopup(Get(POPUP_TITLE_INFO), text, std::move(onCancel), std::move(onOk),
                              key);
}

void SvcPopup::ShowConfirmationCanvasPopup(const QString& title, const QString& text,
                                           Action onCancel, Action onOk, const QString& key) {
  // Settled first, because the popup and both closing actions must agree on it. With no key and
  // the title "Leave" it is "confirm_Leave".
  const QString used = key.isEmpty() ? "confirm_" + title : key;
  // CloseThen gives an action even when onOk or onCancel is empty, so both buttons are there and
  // close the popup in any case. The back key closes it too, but runs neither onOk nor onCancel.
  ShowAskConfirmationPopup(used, title, text, CloseThen(used, true, std::move(onOk)), {},
                           CloseThen(used, false, std::move(onCancel)));
}

void SvcPopup::ShowRetryPopup(const QString& key, const QString& title, const QString& message,
                              Action onRetry) {
  ShowRetryPopup("prefabs/Popups/PopupRetryPrefab", key, title, message, std::move(onRetry));
}

void SvcPopup::ShowRetryPopup(const QString& templatePath, const QString& key, const QString& title,
                              const QString& message, Action onRetry) {
  auto* popup = ShowTemplatePopup<PopupRetryController>(key, templatePath);
  popup->SetTitle(title);
  popup->SetMessage(message);
  // Passed bare: a given action has to close the popup, and an empty one makes the button close
  // it.
  popup->SetOnRetry(std::move(onRetry));
}

void SvcPopup::ShowMultipleChoicePopup(const QString& key, const QString& title,
                                       const QString& message, bool isCloseEnable,
                                       const std::vector<PopupChoice>& buttons) {
  auto* popup =
      ShowTemplatePopup<PopupMultipleController>(key, "prefabs/Popups/PopupMultiplePrefab");
  popup->SetTitle(title);
  popup->SetMessage(message);
  popup->SetIsCloseEnable(isCloseEnable);
  // Buttons appear in the order of the vector. A CLOSE entry adds none, and if there are several,
  // the last one's action is kept.
  for (const auto& [text, type, action] : buttons) popup->AddButton(text, action, type);
}

void SvcPopup::ShowMaintenancePopup(Action onRetry) {
  // Done even when the popup is already open, as spinners may have started since.
  SvcSpinner::Instance().removeAllSpinners();
  // Keeps the open popup and its first onRetry; the new one is dropped. Going on would replace the
  // popup, since AddPopup closes a namesake.
  if (ContainsPopup(POPUP_MAINTENANCE_KEY)) return;

  const QString title = Get(POPUP_MAINTENANCE_TITLE);
  const QString message = LocaleUtils::GetErrorServerMaintenance();
  // Only the start, before any screen, has nothing to come back to. The splash lingers a little
  // after the first screen has come.
  const TavlinAppRoot* root = TavlinAppRoot::Root();
  // A missing root counts as having no screen yet. In this branch onRetry is not used: the button
  // quits the app.
  if (FindWithTag("Splash") && !(root && root->CurrentView())) {
    ShowConfirmationMessagePopup(POPUP_MAINTENANCE_KEY, title, message,
                                 [] { FrameLoop::Instance().Quit(); });
  } else {
    // Opened under the same key as the message above, so HideMaintenancePopup closes whichever of
    // the two is up.
    ShowRetryPopup("prefabs/Popups/PopupMaintenancePrefab", POPUP_MAINTENANCE_KEY, title, message,
                   std::move(onRetry));
  }
}

// Logs a warning when no maintenance popup is open.
void SvcPopup::HideMaintenancePopup() { ClosePopup(POPUP_MAINTENANCE_KEY, true); }

void SvcPopup::ShowFacebookGameRewardInvitation(qint64 coins, qint64 jokers) {
  // The one button closes the popup at once and passes no `valid`, so neither Valid nor Cancel is
  // called.
  auto* popup = InstantiateMessageTemplate(
      FACEBOOK_GAME_REWARD_INVITATION_POPUP_KEY,
      Get(POPUP_FACEBOOK_GAME_INVITATION_REWARD_MESSAGE, GetCoinsJokersText(coins, jokers)),
      [this] { ClosePopupImmediatly(FACEBOOK_GAME_REWARD_INVITATION_POPUP_KEY); },
      Get(POPUP_FACEBOOK_GAME_INVITATION_REWARD_BUTTON));
  popup->SetConfirmationTitle(Get(POPUP_FACEBOOK_GAME_INVITATION_REWARD_TITLE));
  ShowPopup();
}

void SvcPopup::ShowEloPopup(Action onQuit) {
  constexpr auto kKey = "Elo_Explain_Popup";
  // The back key and the quit button share this action, so onQuit runs after either, once the
  // popup is closed.
  ShowTemplatePopup<PopupEloController>(kKey, "prefabs/Popups/PopupEloPrefabPlayerInfo")
      ->Configure(CloseThen(kKey, false, std::move(onQuit)));
}

void SvcPopup::ShowNewsMessagePopup(const QString& message) {
  // The key is fixed, so a newer message replaces one that is still open.
  ShowTemplatePopup<PopupNewsMessageController>(PopupNewsMessageController::KEY,
                                                "prefabs/Popups/PopupNewsMessage")
      ->SetMessage(message);
}

void SvcPopup::ShowLastTutoMessagePopup(Action onQuit) {
  constexpr auto kKey = "LastTutoMessagePopupKey";
  // The action belongs to the next button: it closes the popup as cancelled, then runs onQuit.
  ShowTemplatePopup<PopupTutoController>(kKey, "prefabs/Popups/PopupLastTutoMessage")
      ->Configure(CloseThen(kKey, false, std::move(onQuit)));
}

void SvcPopup::ShowLeaguesRules(std::chrono::milliseconds length) {
  ShowTemplatePopup<PopupLeagueRules>(LEAGUE_RULES_POPUP_KEY, kRulesTemplate)
      ->Configure(LEAGUE_RULES_TITLE, LEAGUE_RULES_DESCRPTION, length);
}

void SvcPopup::ShowCupRules(std::chrono::milliseconds length) {
  // Uses the key of the league rules, so opening one set of rules replaces the other.
  ShowTemplatePopup<PopupLeagueRules>(LEAGUE_RULES_POPUP_KEY, kRulesTemplate)
      ->Configure(CUP_RULES_TITLE, CUP_RULES_DESCRPTION, length);
}

}  // namespace tavlin
