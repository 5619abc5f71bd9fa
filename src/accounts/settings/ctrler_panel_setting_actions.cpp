/*
 * Handles the panel's buttons and switches, mostly by reporting the choice to analytics and
 * passing it to the service in charge. The handlers don't touch the panel's widgets: a
 * private-account choice that is not carried out comes back through the player's change event.
 */
#include <QUrl>

#include "accounts/association/svc_apple_associate.h"
#include "accounts/association/svc_google_associate.h"
#include "accounts/auth/auth_service.h"
#include "accounts/local_player.h"
#include "accounts/settings/ctrler_panel_setting.h"
#include "accounts/settings/svc_player_private_account.h"
#include "accounts/settings/svc_player_recovery.h"
#include "accounts/support/svc_support.h"
#include "ads/svc_ad_init.h"
#include "analytics/tavlin_events.h"
#include "engine/core/wiring.h"
#include "foundation/app_globals.h"
#include "foundation/config/config_manager.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/game_context.h"
#include "home/suggestions/svc_game_suggestions.h"
#include "platform/system/crash_reporter.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/popups/open_address.h"
#include "shell/popups/svc_popup.h"
#include "shell/sound/sound_utils.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {

void CtrlerPanelSetting::OnSoundEffectToggle(bool on) {
  TavlinEvents::OptionSounds(on);
  // Stored before the click is played, so that the sound is asked for under the new setting.
  SoundUtils::GetInstance().SetIsSoundEffectEnabled(on);
  SvcSound::Instance().OnPopupButtonClick();
}

void CtrlerPanelSetting::OnSuggestionsToggle(bool on) {
  SvcGameSuggestions::Instance().SetShowSuggestions(on);
  TavlinEvents::OptionSuggestions(on);
}

void CtrlerPanelSetting::HandleBtnSupport() {
  TavlinEvents::MoreSupport();
  SvcSupport::Instance().ShowConversationWithPrefillText({}, SvcSupport::Tag::SUPPORT);
}

void CtrlerPanelSetting::HandleBtnDico() {
  TavlinEvents::MoreDictionary();
  SvcSupport::Instance().ExplainDictionaryRules();
}

void CtrlerPanelSetting::OnYouConsentClicked() { SvcAdInit::Instance().ShowYourConsent(); }

void CtrlerPanelSetting::OnPrivacyPolicyClicked() {
  // The address is itself a localized text, so it can differ from language to language.
  OpenAddress(LocaleUtils::Get("Txt.Popup.Gdpr.Url"));
}

void CtrlerPanelSetting::OnAppleLogInOrOutClick() {
  TavlinEvents::OptionAppleAssociate();
  SvcSound::Instance().OnClick();
  // The event and the click come first and so happen for a linked player too; only the association
  // is skipped. Nothing is unlinked here.
  if (LocalPlayerOrEmpty()->HasAppleId())
    return Log::Error("Player has already Apple connected then do nothing");
  SvcAppleAssociate::Instance().CheckAssociate(AppGlobals::LEVEL_MENU);
}

void CtrlerPanelSetting::OnGoogleLogInOrOutClick() {
  TavlinEvents::OptionGoogleAssociate();
  SvcSound::Instance().OnClick();
  if (LocalPlayerOrEmpty()->HasGoogleId())
    return Log::Error("Player has already Google connected then do nothing");
  SvcGoogleAssociate::Instance().CheckAssociate(AppGlobals::LEVEL_MENU);
}

void CtrlerPanelSetting::OnPrivateAccountToggle(bool on) {
  SvcPlayerPrivateAccount::Instance().UpdateIsPrivateAccount(on);
}

void CtrlerPanelSetting::OnRecoveryClicked() { SvcPlayerRecovery::Instance().OnClickRecovery(); }

void CtrlerPanelSetting::OnSignOut() {
  TavlinEvents::OptionDisconnect();
  // Has to come before Logout, while the local player is still the one who signs out.
  LocalPlayerOrEmpty()->SaveLocalPlayerImgName();
  AuthService::Registered().Logout();
}

void CtrlerPanelSetting::OnDeleteAccount() {
  TavlinEvents::OptionDeleteAccount();
  AuthService::Registered().AskForAccountDeletionConfirmation();
}

void CtrlerPanelSetting::OnBuildInfoClick() {
  // This asks ConfigManager, while the long press and the extra ids in the build line ask
  // SvcConfigManager.
  if (ConfigManager::DEBUG_ENABLED()) SvcAdInit::Instance().ShowDebug();
}

void CtrlerPanelSetting::OnBuildInfoLongPress() {
  if (SvcConfigManager::Instance().DebugToolsEnabled()) {
    // With debug tools the method ends here, so no report is sent, whatever the popup's answer.
    return SvcPopup::Instance().ShowConfirmationCanvasPopup(
        "Would you really reset all local data and logout ?", Action(), [] {
          AuthService::Registered().LogoutWithClear();
          AppContext::Instance().Reset();
        });
  }
  // The id has to be set before the exception is logged, for the report to carry it. Zero counts
  // as a game and a negative id does not: 0 is attached, -1 is left out, and without a game
  // nothing is set.
  if (const auto game = AppContext::Instance().GameContext(); game && game->GameId() >= 0) {
    Wiring::Get<ICrashReporter>().SetUserMetadata("GameId", ToText(game->GameId()));
  }
  Log::Exception(Error("Auto Report"));
}

}  // namespace tavlin
