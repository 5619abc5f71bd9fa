/*
 * Shows what became of an act. ShowAwaited opens a popup under one fixed key, and ShowActNews
 * closes that popup before it opens the one for the outcome.
 */
#include "shell/popups/act_news.h"

#include "foundation/localization/locale_utils.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

constexpr auto kAwaitedPopupKey = "ActAwaited";

}  // namespace

void ShowActNews(const ActNews& news, const QString& doneKey, const QString& notMadeKey) {
  SvcPopup& popups = SvcPopup::Instance();
  CloseAwaited();
  // Tested before the refusal, so an act that is both given up and refused is told as unknown.
  if (news.given_up) return popups.ShowErrorCanvasPopup("Txt.Popup.Message.ActStillUnknown");
  if (news.refusal) return popups.ShowErrorCanvasPopup(notMadeKey);
  popups.ShowInformationCanvasPopup(LocaleUtils::Get(doneKey));
}

void ShowAwaited(const QString& textKey, Action onOk, const QString& titleKey) {
  SvcPopup::Instance().ShowConfirmationMessagePopup(
      kAwaitedPopupKey, LocaleUtils::Get(titleKey), LocaleUtils::Get(textKey),
      SvcPopup::CloseThen(kAwaitedPopupKey, true, std::move(onOk)));
}

void CloseAwaited() { SvcPopup::Instance().ClosePopupImmediatlyIfExist(kAwaitedPopupKey); }

}  // namespace tavlin
