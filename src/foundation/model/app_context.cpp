#include "foundation/model/app_context.h"

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/game_context.h"
#include "foundation/preferences/user_data.h"

namespace tavlin {
namespace {

constexpr std::array kStoredChanges{&Player::OnFbAccessTokenChanged, &Player::OnAppleIdChanged,
                                    &Player::OnGoogleIdChanged,      &Player::OnNameChanged,
                                    &Player::OnLoginFlagChanged,     &Player::OnPictureUrlChanged,
                                    &Player::OnExperimentChanged};

}  // namespace

AppContext& AppContext::Instance() {
  auto& kept = Global<std::unique_ptr<AppContext>>();
  if (!kept) {
    // Kept before it loads: a switch of language calls widgets, which may ask for the context.
    kept.reset(new AppContext);
    kept->Load();
    kept->userSettings_.OnChanged.Add(kept.get(), &AppContext::SaveSettings);
  }
  return *kept;
}

void AppContext::SetLocalPlayer(std::shared_ptr<Player> player) {
  if (player == localPlayer_) return;
  const bool same_id = player && player->PlayerId == LocalPlayerId();
  Watch(std::move(player));
  SaveLocalPlayer();
  if (!same_id) OnLocalPlayerChanged();
}

bool AppContext::IsStopAdsEnabled() const {
  const auto* inventory = Wiring::Find<IStopAdsSource>();
  return Player::IsValid(localPlayer_) && inventory && inventory->IsStopAdsEnabled();
}

void AppContext::SetupGameContext(const dto::Ref<dto::GameDataWithReplayResponseDto>& game) {
  gameContext_ = std::make_shared<tavlin::GameContext>(game);
}

void AppContext::Reset() {
  Log::Warning("AppContext Reset");
  UserData::Reset();
  Load();
}

void AppContext::Load() {
  LoadLocalPlayer();
  const QString locale =
      UserData::GetString(UserData::SettingsLocaleKey, LocaleUtils::GetDeviceLocaleCode());
  const QString game_locale = UserData::GetString(UserData::SettingsGameLangLocaleKey, locale);
  userSettings_.SetLocale(locale);
  userSettings_.SetGameLocale(game_locale);
}

void AppContext::LoadLocalPlayer() {
  const UserData& data = UserData::Instance();
  if (data.PlayerId() <= 0) return Watch(nullptr);

  const qint64 previous_id = LocalPlayerId();
  auto player = std::make_shared<Player>(
      data.Name(), data.PlayerId(), data.PublicId(), data.UserId(), data.FbAccessToken(),
      data.FacebookPlayerId(), data.AppleUserId(), data.GoogleUserId(), data.LoginFlag(),
      /*isPlayerNew=*/false, /*isPrivateAccount=*/false, data.Experiment());
  player->SetPictureUrl(data.PictureUrl(), data.PictureLargeUrl());
  Watch(std::move(player));
  if (previous_id != LocalPlayerId()) OnLocalPlayerChanged();
}

void AppContext::Watch(std::shared_ptr<Player> player) {
  for (const auto change : kStoredChanges) {
    if (localPlayer_) (*localPlayer_.*change).Remove(this);
    if (player) (*player.*change).Add(this, &AppContext::SaveLocalPlayer);
  }
  localPlayer_ = std::move(player);
}

void AppContext::SaveLocalPlayer() const {
  const auto player = localPlayer_ ? localPlayer_ : Player::CreateEmpty();
  UserData& data = UserData::Instance();
  data.SetName(player->Name());
  data.SetPlayerId(player->PlayerId);
  data.SetUserId(player->UserId);
  data.SetPublicId(player->PublicId);
  data.SetFbAccessToken(player->FbAccessToken());
  data.SetAppleUserId(player->AppleUserId());
  data.SetGoogleUserId(player->GoogleUserId());
  data.SetLoginFlag(player->LoginFlag());
  data.SetPictureUrl(player->PictureUrl());
  data.SetPictureLargeUrl(player->PictureLargeUrl());
  data.SetExperiment(player->Experiment());
  UserData::Save();
}

void AppContext::SaveSettings() const {
  UserData::SetString(UserData::SettingsLocaleKey, userSettings_.Locale());
  UserData::SetString(UserData::SettingsGameLangLocaleKey, userSettings_.GameLocale());
}

}  // namespace tavlin
