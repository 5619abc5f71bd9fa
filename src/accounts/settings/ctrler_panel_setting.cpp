/*
 * Fills the settings panel from the services that own its values and handles the language list.
 * Awake writes the build line; Start does the first fill and then listens for edits to the name
 * and picture. RefreshView may run again, since it and the recovery check remove their earlier
 * subscription before they add a new one. The fill and a choice in the list both go through
 * SetLanguage.
 */
#include "accounts/settings/ctrler_panel_setting.h"

#include "accounts/local_player.h"
#include "accounts/login/login_partners_helper.h"
#include "accounts/profile/svc_profile.h"
#include "accounts/settings/svc_player_recovery.h"
#include "ads/svc_ad_init.h"
#include "analytics/tavlin_events.h"
#include "engine/core/wiring.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"
#include "foundation/app_globals.h"
#include "foundation/config/config_manager.h"
#include "foundation/localization/locale_utils.h"
#include "home/suggestions/svc_game_suggestions.h"
#include "platform/system/device.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/config/svc_config_options.h"
#include "shell/labels/localized_text.h"
#include "shell/sound/sound_utils.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {
namespace {

constexpr auto kShowLanguage = "ShowLanguage";

UserSettings& Languages() { return AppContext::Instance().UserSettings(); }

}  // namespace

TAVLIN_QML_TYPE(CtrlerPanelSetting)

void CtrlerPanelSetting::Awake() {
  QString text =
      Format("v.{0} - {1}", ConfigManager::BUNDLE_VERSION(), Wiring::Get<IDevice>().BuildId());
  if (SvcConfigManager::Instance().DebugToolsEnabled()) {
    text = Format("{0}, user={1}, install={2}", text, AppContext::Instance().LocalUserId(),
                  AppContext::Instance().LocalPlayerId());
  }
  buildInfo_->SetText(text);
}

void CtrlerPanelSetting::Start() {
  // Dropped before the view is filled, because the recovery check in RefreshView asks
  // SvcConfigOptions for its data and should not be answered with what an earlier visit left.
  SvcConfigOptions::Instance().RemoveData();
  for (const QString& locale : AppGlobals::SPECIAL_DEBUG_LOCALES) {
    SetActive(FindLanguageToggle(locale), SvcConfigManager::Instance().DebugToolsEnabled());
  }
  RefreshView();

  // The panel outlives a visit to the profile tab, where both can be edited.
  SvcProfile& profile = SvcProfile::Instance();
  profile.profileNameChanged.Add(
      playerName_, [this](const QString& name) { ShowPlayerName(playerName_, name); });
  profile.profilePictureChanged.Add(this, [this](const QImage& picture, bool isUnknown) {
    avatarImage_->SetTexture(isUnknown ? QImage() : picture);
  });
}

void CtrlerPanelSetting::RefreshView() {
  const auto player = LocalPlayerOrEmpty();
  const bool linked = player->HasAppleId() || player->HasGoogleId();

  // A copy, because SetLanguage writes the locale setting while it still reads its argument. The
  // fill also brings the dictionary back to the app's language: with Locale "en" and a debug code
  // in GameLocale, GameLocale becomes "en".
  SetLanguage(QString(Languages().Locale()));
  SetActive(globalAssociation_, !linked);
  LoginPartnersHelper::ConfigureText(associationText_, "Txt.Setting.Associate.Desc");
  soundEffect_->SetIsOnWithoutNotify(SoundUtils::GetInstance().IsSoundEffectEnabled());
  RefreshRecovery();
  ShowPlayerName(playerName_, player->Name());
  if (!player->PictureUrl().isEmpty()) avatarImage_->LoadFromUrl(player->PictureUrl());
  if (suggestions_)
    suggestions_->SetIsOnWithoutNotify(SvcGameSuggestions::Instance().ShowSuggestions());
  player->OnIsPrivateAccountChanged.Remove(this);
  player->OnIsPrivateAccountChanged.Add(this, &CtrlerPanelSetting::OnIsPrivateAccountChanged);
  // The event tells only of later changes, so the present value is put in by hand.
  OnIsPrivateAccountChanged(player->IsPrivateAccount());
  SetActive(deleteAccountContainer_, linked);
  SetActive(consentText_, SvcAdInit::Instance().IsConsentFormApplicable());
}

void CtrlerPanelSetting::RefreshRecovery() {
  if (!recoveryContainer_)
    return Log::Error("There is no recovery game object into the settings view!");
  // Hidden until an answer enables it. The subscription below has to come before the check, which
  // may answer at once from options already loaded.
  SetActive(recoveryContainer_, false);
  SvcPlayerRecovery& recovery = SvcPlayerRecovery::Instance();
  recovery.OnRecoveryEnableChange.Remove(this);
  recovery.OnRecoveryEnableChange.Add(
      this, [this](bool enable) { SetActive(recoveryContainer_, enable); });
  recovery.CheckRecoveryAvailable();
}

void CtrlerPanelSetting::OnIsPrivateAccountChanged(bool value) {
  if (!sliderPrivateAccount_) return;
  Log::Info("Init isPrivateAccount to {0}", value);
  // Set without notice, or putting the switch back after a refusal would count as a new choice by
  // the player.
  sliderPrivateAccount_->SetIsOnWithoutNotify(value);
}

void CtrlerPanelSetting::OpenLanguage() {
  // The tick follows Locale, so after a debug choice, which changes only GameLocale, it returns to
  // the app's language when the list is next opened.
  PlayValidateAnimation(Languages().Locale());
  showLanguageAnimator_->SetBool(kShowLanguage, !showLanguageAnimator_->GetBool(kShowLanguage));
}

void CtrlerPanelSetting::OnLanguageClicked(const QString& locale) {
  if (locale != Languages().Locale()) {
    TavlinEvents::OptionChangeLanguage(LocaleUtils::GetNameByLocaleCode(locale));
    if (SetLanguage(locale)) showLanguageAnimator_->SetTrigger("ChangeLanguage");
  }
  SvcSound::Instance().OnClick();
  PlayValidateAnimation(locale);
  showLanguageAnimator_->SetBool(kShowLanguage, false);
}

bool CtrlerPanelSetting::SetLanguage(const QString& locale) {
  if (Toggle* toggle = FindLanguageToggle(locale)) toggle->SetIsOn(true);
  if (!AppGlobals::SPECIAL_DEBUG_LOCALES.contains(locale)) Languages().SetLocale(locale);
  // Locale is already stored here, so false means only that the dictionary had this language
  // before: with Locale "de" and GameLocale "fr", choosing "fr" changes Locale, returns false and
  // plays no change animation.
  if (Languages().GameLocale() == locale) return false;
  Languages().SetGameLocale(locale);
  return true;
}

Toggle* CtrlerPanelSetting::FindLanguageToggle(const QString& locale) const {
  return tavlin::GetComponent<Toggle>(FindChild(languageEntries_, locale));
}

void CtrlerPanelSetting::PlayValidateAnimation(const QString& locale) {
  if (Toggle* toggle = FindLanguageToggle(locale)) {
    RectTransform::Of(languageTick_).SetPosition(RectTransform::Of(toggle).position());
  }
}

}  // namespace tavlin

#include "moc_ctrler_panel_setting.cpp"
