/*
 * Chooses a text key by which sign-in services are enabled, and writes that text into a label or
 * hides the label when none is.
 */
#include "accounts/login/login_partners_helper.h"

#include "accounts/sign_in/svc_apple_login.h"
#include "accounts/sign_in/svc_google_sign_in.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "foundation/localization/locale_utils.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

std::pair<bool, QString> LoginPartnersHelper::GetPartnersKey() {
  const bool apple = SvcAppleLogin::Instance().Enabled();
  const bool google = SvcGoogleSignIn::Instance().Enabled();
  // Apple comes first in the key: with both enabled it ends in "Message.Apple.Google", with Google
  // alone in "Message.Google".
  return {apple || google, Format("Txt.Popup.Connection.Guest.Message{0}{1}", apple ? ".Apple" : "",
                                  google ? ".Google" : "")};
}

void LoginPartnersHelper::ConfigureText(Label* warningGuestTxt, const QString& baseKey) {
  const auto partners = GetPartnersKey();
  SetActive(warningGuestTxt, partners.first);
  if (!partners.first) return;
  // The lambda holds its own copies of both keys and looks the texts up when it runs, so it does
  // not depend on the locals of this call.
  ShowLocalized(warningGuestTxt,
                [=] { return LocaleUtils::Get(baseKey, LocaleUtils::Get(partners.second)); });
}

}  // namespace tavlin
