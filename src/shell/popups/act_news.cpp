#include "shell/popups/act_news.h"

#include "foundation/localization/locale_utils.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

void ShowActNews(const ActNews& news, const QString& doneKey, const QString& notMadeKey) {
  SvcPopup& popups = SvcPopup::Instance();
  if (news.given_up) return popups.ShowErrorCanvasPopup("Txt.Popup.Message.ActStillUnknown");
  if (news.refusal) return popups.ShowErrorCanvasPopup(notMadeKey);
  popups.ShowInformationCanvasPopup(LocaleUtils::Get(doneKey));
}

void ShowAwaited(const QString& textKey) {
  SvcPopup::Instance().ShowInformationCanvasPopup(LocaleUtils::Get(textKey));
}

}  // namespace tavlin
