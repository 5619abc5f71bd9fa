/*
 * Hands an address to the platform and, when that fails, opens a popup that shows it and offers to
 * copy it.
 */
#include "shell/popups/open_address.h"

#include <QClipboard>
#include <QGuiApplication>

#include "engine/core/wiring.h"
#include "engine/ui/label.h"
#include "foundation/localization/locale_utils.h"
#include "platform/system/url_opener.h"
#include "shell/popups/generic/popup_message_controller.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

bool OpenAddress(const QUrl& address) {
  if (Wiring::Get<IUrlOpener>().OpenUrl(address)) return true;
  TellAddressNotOpened(address.toDisplayString(QUrl::RemoveUserInfo), /*isMail=*/false);
  return false;
}

void TellAddressNotOpened(const QString& address, bool isMail) {
  using LocaleUtils::Get;
  SvcPopup& popups = SvcPopup::Instance();
  const QString message =
      Get(isMail ? "Txt.Popup.AddressNotOpened.Mail" : "Txt.Popup.AddressNotOpened.Link",
          BreakableOnlyAfter(address, u"/.?&=#@:_"));
  // Runs on a click, long after this function has returned, so it holds its own copies. The
  // clipboard gets the plain address, not the form prepared for line breaks.
  const auto copy = [address, message] {
    QGuiApplication::clipboard()->setText(address);
    // Looked up again on each click, since the popup may be gone by then. The note is added to the
    // original message, so a second click does not add it twice.
    auto* popup = dynamic_cast<PopupMessageController*>(
        SvcPopup::Instance().GetPopupByKey(kAddressNotOpenedPopup));
    if (popup) popup->SetMessage(message + "\n\n" + Get("Txt.Popup.AddressNotOpened.Copied"));
  };
  popups.ShowAskConfirmationPopup(kAddressNotOpenedPopup, Get("Txt.Popup.AddressNotOpened.Title"),
                                  message, copy, Get("Txt.Popup.AddressNotOpened.Copy"),
                                  SvcPopup::CloseThen(kAddressNotOpenedPopup, /*valid=*/true),
                                  Get("Txt.Popup.Buttons.Close"));
}

}  // namespace tavlin
