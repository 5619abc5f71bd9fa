#pragma once

#include <QString>

#include <optional>

namespace tavlin {

/// The local player's identity and three settings, kept as plain texts between runs; the access
/// token alone goes to the credential store. A text that is absent is empty.
class UserData {
 public:
  static constexpr auto SettingsLocaleKey = "settings.LOCALE";
  static constexpr auto SettingsGameLangLocaleKey = "settings.GAME_LANG_LOCALE";
  static constexpr auto SettingsAppBundleVersionKey = "settings.APP_BUNDLE_VERSION";

  static UserData& Instance();
  UserData();

  /// `fallback` also stands in for an empty text.
  static QString GetString(const QString& key, const QString& fallback = {});
  static void SetString(const QString& key, const QString& value);
  static std::optional<bool> TryParseBool(const QString& key, std::optional<bool> fallback = {});
  static void Save();
  /// Wipes every preference of the installation, not only these.
  static void Reset();

  qint64 PlayerId() const { return playerId_; }
  void SetPlayerId(qint64 id);
  qint64 UserId() const { return userId_; }
  void SetUserId(qint64 id);

  /// The player id that was last used with each kind of sign-in. These setters flush.
  qint64 FacebookPlayerId() const { return facebookPlayerId_; }
  void SetFacebookPlayerId(qint64 id);
  qint64 ApplePlayerId() const { return applePlayerId_; }
  void SetApplePlayerId(qint64 id);
  qint64 GooglePlayerId() const { return googlePlayerId_; }
  void SetGooglePlayerId(qint64 id);
  qint64 GuestPlayerId() const { return guestPlayerId_; }
  void SetGuestPlayerId(qint64 id);

  const QString& Name() const { return name_; }
  void SetName(const QString& name);
  const QString& PublicId() const { return publicId_; }
  void SetPublicId(const QString& id);
  const QString& FbAccessToken() const { return fbAccessToken_; }
  void SetFbAccessToken(const QString& token);
  const QString& AppleUserId() const { return appleUserId_; }
  void SetAppleUserId(const QString& id);
  const QString& GoogleUserId() const { return googleUserId_; }
  void SetGoogleUserId(const QString& id);
  std::optional<bool> LoginFlag() const { return loginFlag_; }
  void SetLoginFlag(std::optional<bool> flag);
  const QString& PictureUrl() const { return pictureUrl_; }
  void SetPictureUrl(const QString& url);
  const QString& PictureLargeUrl() const { return pictureLargeUrl_; }
  void SetPictureLargeUrl(const QString& url);
  const QString& Experiment() const { return experiment_; }
  void SetExperiment(const QString& experiment);

 private:
  void FillPlayerIdOfKindInUse();

  qint64 playerId_;
  qint64 userId_;
  qint64 facebookPlayerId_;
  qint64 applePlayerId_;
  qint64 googlePlayerId_;
  qint64 guestPlayerId_;
  QString name_;
  QString publicId_;
  QString fbAccessToken_;
  QString appleUserId_;
  QString googleUserId_;
  std::optional<bool> loginFlag_;
  QString pictureUrl_;
  QString pictureLargeUrl_;
  QString experiment_;
};

}  // namespace tavlin
