#include "foundation/preferences/user_data.h"

#include "engine/core/wiring.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/key_value_store.h"

namespace tavlin {
namespace {

constexpr auto PlayerIdKey = "playerId";
constexpr auto UserIdKey = "userId";
constexpr auto PlayerFacebookIdKey = "playerFacebookPublicId";
constexpr auto PlayerAppleIdKey = "playerApplePublicId";
constexpr auto PlayerGoogleIdKey = "playerGooglePublicId";
constexpr auto PlayerGuestIdKey = "playerGuestPublicId";
constexpr auto PlayerNameKey = "playerName";
constexpr auto PlayerPublicIdKey = "playerPublicId";
constexpr auto FacebookAccessTokenKey = "fbAccessToken";
constexpr auto AppleUserIdKey = "appleUserId";
constexpr auto GoogleUserIdKey = "googleUserId";
constexpr auto LoginFlagKey = "loginFlag";
constexpr auto PictureUrlKey = "pictureUrl";
constexpr auto PictureLargeUrlKey = "pictureLargeUrl";
constexpr auto ExperimentKey = "experiment";

IKeyValueStore& Store() { return Wiring::Get<IKeyValueStore>(); }
ICredentialStore& Credentials() { return Wiring::Get<ICredentialStore>(); }

qint64 ReadId(const char* key) { return UserData::GetString(key).toLongLong(); }

template <typename T>
void Write(const char* key, T& field, const T& value) {
  field = value;
  UserData::SetString(key, ToText(value));
}

void WriteAndSave(const char* key, qint64& field, qint64 id) {
  Write(key, field, id);
  UserData::Save();
}

void WriteUnlessKnown(const char* key, QString& field, const QString& id) {
  if (id.isEmpty() || id != field) Write(key, field, id);
}

}  // namespace

UserData& UserData::Instance() { return Global<UserData>(); }

UserData::UserData()
    : playerId_(ReadId(PlayerIdKey)),
      userId_(ReadId(UserIdKey)),
      facebookPlayerId_(ReadId(PlayerFacebookIdKey)),
      applePlayerId_(ReadId(PlayerAppleIdKey)),
      googlePlayerId_(ReadId(PlayerGoogleIdKey)),
      guestPlayerId_(ReadId(PlayerGuestIdKey)),
      name_(GetString(PlayerNameKey)),
      publicId_(GetString(PlayerPublicIdKey)),
      fbAccessToken_(Credentials().Read(FacebookAccessTokenKey).value_or(QString())),
      appleUserId_(GetString(AppleUserIdKey)),
      googleUserId_(GetString(GoogleUserIdKey)),
      loginFlag_(TryParseBool(LoginFlagKey)),
      pictureUrl_(GetString(PictureUrlKey)),
      pictureLargeUrl_(GetString(PictureLargeUrlKey, pictureUrl_)),
      experiment_(GetString(ExperimentKey)) {
  FillPlayerIdOfKindInUse();
}

void UserData::FillPlayerIdOfKindInUse() {
  if (!googleUserId_.isEmpty()) {
    if (googlePlayerId_ <= 0) googlePlayerId_ = playerId_;
  } else if (!appleUserId_.isEmpty()) {
    if (applePlayerId_ <= 0) SetApplePlayerId(playerId_);
  } else if (!fbAccessToken_.isEmpty()) {
    if (facebookPlayerId_ <= 0) SetFacebookPlayerId(playerId_);
  } else if (guestPlayerId_ <= 0) {
    SetGuestPlayerId(playerId_);
  }
}

QString UserData::GetString(const QString& key, const QString& fallback) {
  const QString text = Store().GetString(key);
  return text.isEmpty() ? fallback : text;
}

void UserData::SetString(const QString& key, const QString& value) {
  Store().SetString(key, value);
}

std::optional<bool> UserData::TryParseBool(const QString& key, std::optional<bool> fallback) {
  const QString word = GetString(key).trimmed().toLower();
  return word == "true" || word == "false" ? word == "true" : fallback;
}

void UserData::Save() { Store().Flush(); }

void UserData::Reset() {
  Store().DeleteAll();
  Credentials().Remove(FacebookAccessTokenKey);
  Instance() = UserData();
}

void UserData::SetPlayerId(qint64 id) { Write(PlayerIdKey, playerId_, id); }
void UserData::SetUserId(qint64 id) { Write(UserIdKey, userId_, id); }
void UserData::SetFacebookPlayerId(qint64 id) {
  WriteAndSave(PlayerFacebookIdKey, facebookPlayerId_, id);
}
void UserData::SetApplePlayerId(qint64 id) { WriteAndSave(PlayerAppleIdKey, applePlayerId_, id); }
void UserData::SetGooglePlayerId(qint64 id) {
  WriteAndSave(PlayerGoogleIdKey, googlePlayerId_, id);
}
void UserData::SetGuestPlayerId(qint64 id) { WriteAndSave(PlayerGuestIdKey, guestPlayerId_, id); }
void UserData::SetName(const QString& name) { Write(PlayerNameKey, name_, name); }
void UserData::SetPublicId(const QString& id) { Write(PlayerPublicIdKey, publicId_, id); }
void UserData::SetAppleUserId(const QString& id) {
  WriteUnlessKnown(AppleUserIdKey, appleUserId_, id);
}
void UserData::SetGoogleUserId(const QString& id) {
  WriteUnlessKnown(GoogleUserIdKey, googleUserId_, id);
}
void UserData::SetLoginFlag(std::optional<bool> flag) { Write(LoginFlagKey, loginFlag_, flag); }
void UserData::SetPictureUrl(const QString& url) { Write(PictureUrlKey, pictureUrl_, url); }
void UserData::SetPictureLargeUrl(const QString& url) {
  Write(PictureLargeUrlKey, pictureLargeUrl_, url);
}
void UserData::SetExperiment(const QString& experiment) {
  Write(ExperimentKey, experiment_, experiment);
}

void UserData::SetFbAccessToken(const QString& token) {
  if (token == fbAccessToken_) return;
  fbAccessToken_ = token;
  if (token.isEmpty()) return Credentials().Remove(FacebookAccessTokenKey);
  Credentials().Write(FacebookAccessTokenKey, token);
}

}  // namespace tavlin
