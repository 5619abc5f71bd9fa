#include "foundation/model/player.h"

#include "foundation/app_globals.h"
#include "foundation/preferences/user_preference_service.h"

namespace tavlin {

Player::Player(QString name, qint64 playerId, QString publicId, qint64 userId,
               QString fbAccessToken, qint64 fbPlayerId, QString appleUserId, QString googleUserId,
               std::optional<bool> loginFlag, bool isPlayerNew, bool isPrivateAccount,
               QString experiment)
    : PlayerId(playerId),
      PublicId(std::move(publicId)),
      UserId(userId),
      name_(std::move(name)),
      fbAccessToken_(std::move(fbAccessToken)),
      fbPlayerId_(fbPlayerId),
      appleUserId_(std::move(appleUserId)),
      googleUserId_(std::move(googleUserId)),
      loginFlag_(loginFlag),
      isPlayerNew_(isPlayerNew),
      isPrivateAccount_(isPrivateAccount) {
  SetExperiment(std::move(experiment));
}

std::shared_ptr<Player> Player::CreateEmpty() {
  const QString none;
  return std::make_shared<Player>("", 0, "", 0, none, -1, none, none, false, false, false, none);
}

std::shared_ptr<Player> Player::CreateByAppleIdentityToken(const QString& appleUserId) {
  auto player = CreateEmpty();
  player->SetAppleUserId(appleUserId);
  return player;
}

std::shared_ptr<Player> Player::CreateByGoogleIdentityToken(const QString& googleUserId) {
  auto player = CreateEmpty();
  player->SetGoogleUserId(googleUserId);
  return player;
}

void Player::SetName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  OnNameChanged();
}

void Player::SetFbAccessToken(const QString& token) {
  fbAccessToken_ = token;
  OnFbAccessTokenChanged();
}

void Player::SetAppleUserId(const QString& id) {
  appleUserId_ = id;
  OnAppleIdChanged();
}

void Player::SetGoogleUserId(const QString& id) {
  googleUserId_ = id;
  OnGoogleIdChanged();
}

void Player::SetLoginFlag(std::optional<bool> flag) {
  loginFlag_ = flag;
  OnLoginFlagChanged();
}

void Player::SetPictureUrl(QString url, QString urlLarge) {
  pictureUrl_ = std::move(url);
  pictureLargeUrl_ = std::move(urlLarge);
  OnPictureUrlChanged();
}

void Player::SetExperiment(QString experiment) {
  experiment_ = std::move(experiment);
  OnExperimentChanged();
}

void Player::SetIsPrivateAccount(bool isPrivate) {
  isPrivateAccount_ = isPrivate;
  OnIsPrivateAccountChanged(isPrivate);
}

void Player::SaveLocalPlayerImgName() const {
  if (HasAppleId() || HasGoogleId() || HasFbToken() || HasFacebookId()) return;
  auto& preferences = UserPreferenceService::Registered();
  preferences.SaveValue(AppGlobals::PLAYER_PHOTO, pictureUrl_);
  preferences.SaveValue(AppGlobals::PLAYER_NAME, name_);
}

QString Player::ToString() const {
  return Format(
      "[Player] id={0} publicId={1} userId={2} loginFlag={3} name='{4}' fbPlayerId={5} "
      "pictureUrl={6} experiment={7}",
      MaskedPlayerId(PlayerId), PublicId, UserId, loginFlag_, name_, MaskedPlayerId(fbPlayerId_),
      pictureUrl_, experiment_);
}

QString MaskedPlayerId(qint64 id) {
  constexpr int kShownDigits = 4;
  const QString digits = QString::number(id);
  return id > 0 ? "***" + digits.right(kShownDigits) : digits;
}

}  // namespace tavlin
