#include "accounts/login/login_fetch_player_data.h"

#include "engine/scene/qml_type.h"
#include "foundation/app_globals.h"
#include "foundation/preferences/user_preference_service.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

TAVLIN_QML_TYPE(LoginFetchPlayerData)

void LoginFetchPlayerData::Start() {
  const UserPreferenceService& preferences = UserPreferenceService::Registered();
  if (const auto name = preferences.LoadValue(AppGlobals::PLAYER_NAME); name && guestSubText_) {
    if (auto* localize = tavlin::GetComponent<UiLocalize>(guestSubText_))
      localize->SetEnabled(false);
    guestSubText_->SetText(*name);
  }
  if (const auto picture = preferences.LoadValue(AppGlobals::PLAYER_PHOTO);
      picture && avatarImage_) {
    avatarImage_->LoadFromUrl(*picture);
  }
}

}  // namespace tavlin

#include "moc_login_fetch_player_data.cpp"
