/*
 * Fills the login screen with the kept name and picture of the last guest, and changes nothing
 * when ReturningGuestName finds no guest to reconnect.
 */
#include "accounts/login/login_fetch_player_data.h"

#include "engine/scene/qml_type.h"
#include "foundation/app_globals.h"
#include "foundation/preferences/user_data.h"
#include "foundation/preferences/user_preference_service.h"
#include "shell/labels/localized_text.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

TAVLIN_QML_TYPE(LoginFetchPlayerData)

std::optional<QString> LoginFetchPlayerData::ReturningGuestName() {
  if (UserData::Instance().GuestPlayerId() <= 0) return std::nullopt;
  return UserPreferenceService::Registered().LoadValue(AppGlobals::PLAYER_NAME);
}

void LoginFetchPlayerData::Start() {
  const auto name = ReturningGuestName();
  if (!name) return;
  if (guestSubText_) {
    // Switched off before the name is written, so that the label's localized text does not replace
    // it.
    if (auto* localize = tavlin::GetComponent<UiLocalize>(guestSubText_))
      localize->SetEnabled(false);
    ShowPlayerName(guestSubText_, *name);
  }
  // The picture is looked up on its own: a guest with a kept name but no photo still gets the
  // name.
  if (const auto picture = UserPreferenceService::Registered().LoadValue(AppGlobals::PLAYER_PHOTO);
      picture && avatarImage_) {
    avatarImage_->LoadFromUrl(*picture);
  }
}

}  // namespace tavlin

#include "moc_login_fetch_player_data.cpp"
