#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "engine/core/event.h"

namespace tavlin {

/// A player id as the log shows it: "***" and its last four digits, for a guest signs in with the
/// id alone. An id of 0 or less stands for none and is shown as it is.
QString MaskedPlayerId(qint64 id);

/// The identity and profile of whoever uses the app. A text that is absent is empty. Every setter
/// but `SetName` raises its event even when the value stays the same.
class Player {
 public:
  Player(QString name, qint64 playerId, QString publicId, qint64 userId, QString fbAccessToken,
         qint64 fbPlayerId, QString appleUserId, QString googleUserId,
         std::optional<bool> loginFlag, bool isPlayerNew, bool isPrivateAccount,
         QString experiment);

  static std::shared_ptr<Player> CreateEmpty();
  /// An empty player with the user id of a sign-in's result.
  static std::shared_ptr<Player> CreateByAppleIdentityToken(const QString& appleUserId);
  static std::shared_ptr<Player> CreateByGoogleIdentityToken(const QString& googleUserId);

  static bool IsValid(const std::shared_ptr<Player>& player) { return player && player->IsValid(); }
  bool IsValid() const { return PlayerId > 0 && UserId >= 0; }
  bool HasFbToken() const { return !fbAccessToken_.isEmpty(); }
  bool HasIdAndFbToken() const { return HasFbToken() && PlayerId > 0; }
  bool HasFacebookId() const { return fbPlayerId_ > 0; }
  bool HasAppleId() const { return !appleUserId_.isEmpty(); }
  bool HasGoogleId() const { return !googleUserId_.isEmpty(); }

  const QString& Name() const { return name_; }
  void SetName(const QString& name);
  const QString& FbAccessToken() const { return fbAccessToken_; }
  void SetFbAccessToken(const QString& token);
  qint64 FbPlayerId() const { return fbPlayerId_; }
  const QString& AppleUserId() const { return appleUserId_; }
  void SetAppleUserId(const QString& id);
  const QString& GoogleUserId() const { return googleUserId_; }
  void SetGoogleUserId(const QString& id);
  std::optional<bool> LoginFlag() const { return loginFlag_; }
  void SetLoginFlag(std::optional<bool> flag);
  const QString& PictureUrl() const { return pictureUrl_; }
  const QString& PictureLargeUrl() const { return pictureLargeUrl_; }
  void SetPictureUrl(QString url, QString urlLarge);
  void SetPictureUrl(const QString& url) { SetPictureUrl(url, url); }
  const QString& Experiment() const { return experiment_; }
  bool IsPlayerNew() const { return isPlayerNew_; }
  void SetIsPlayerNew(bool isNew) { isPlayerNew_ = isNew; }
  bool IsPrivateAccount() const { return isPrivateAccount_; }
  void SetIsPrivateAccount(bool isPrivate);

  /// Remembers a guest's name and picture for the login screen; does nothing for other accounts.
  void SaveLocalPlayerImgName() const;

  /// For the log: without the token and the Apple and Google ids, and with the player ids masked.
  QString ToString() const;

  qint64 PlayerId;
  QString PublicId;
  qint64 UserId;

  Event<> OnNameChanged;
  Event<> OnFbAccessTokenChanged;
  Event<> OnAppleIdChanged;
  Event<> OnGoogleIdChanged;
  Event<> OnLoginFlagChanged;
  Event<> OnPictureUrlChanged;
  Event<> OnExperimentChanged;
  Event<bool> OnIsPrivateAccountChanged;

 private:
  void SetExperiment(QString experiment);

  QString name_;
  QString fbAccessToken_;
  qint64 fbPlayerId_;
  QString appleUserId_;
  QString googleUserId_;
  std::optional<bool> loginFlag_;
  QString pictureUrl_;
  QString pictureLargeUrl_;
  QString experiment_;
  bool isPlayerNew_;
  bool isPrivateAccount_;
};

}  // namespace tavlin
