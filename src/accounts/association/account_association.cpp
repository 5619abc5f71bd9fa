#include "accounts/association/account_association.h"

#include "accounts/auth/auth_service.h"
#include "accounts/local_player.h"
#include "foundation/localization/locale_utils.h"
#include "protocol/dto/accounts.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using namespace LabelKeyConstants;
using LocaleUtils::Get;

constexpr auto kSpinnerName = "{0}AssociateLogin";
constexpr auto kPopupConnectionFail = "Popup{0}ErrorConnection";
constexpr auto kPopupDisableAssociate = "Popup{0}AssociateDisable";
constexpr auto kPopupAssociateConfirm = "Popup{0}AssociateAskConfirmation";
constexpr auto kPopupEnableAssociate = "Popup{0}AssociateEnable";
constexpr auto kWaitingSpinner = "WaitForLog";

Action CloseAtOnceThen(const QString& key, Action then) {
  return [key, then = std::move(then)] {
    SvcPopup::Instance().ClosePopupImmediatly(key);
    then();
  };
}

/// A name that the sentence around it may not split over two lines.
QString Unbroken(QString name) { return name.replace(u' ', u'\u00a0'); }

}  // namespace

void AccountAssociation::Begin(const QString& switchLevel) {
  switchLevel_ = switchLevel;
  SvcSpinner::Instance().showSpinner(Key(kSpinnerName));
}

void AccountAssociation::OnLoginSuccess(const QString& userId) {
  CheckOnServer(
      AppContext::Instance().LocalPlayerId(), userId,
      Weak(this, [this, userId](
                     const auto& reply) { OnCheckAssociateSuccess(userId, reply->hasAccount); }),
      Weak(this, &AccountAssociation::OnCheckAssociateFail));
}

void AccountAssociation::OnLoginFailed(const QString& error) {
  LogWarning("Login fail {0}", error);
  OnCheckAssociateFail();
}

void AccountAssociation::OnCheckAssociateFail() {
  SvcSpinner::Instance().hideSpinner(Key(kSpinnerName));
  const QString key = Key(kPopupConnectionFail);
  SvcPopup::Instance().ShowErrorMessagePopup(key, Get(POPUP_ERROR_CONNEXION_TITLE_ASSOCIATE_FB),
                                             Get(POPUP_ERROR_CONNEXION_MSG_ASSOCIATE_FB),
                                             CloseAtOnceThen(key, [this] { ServiceLogout(); }));
}

void AccountAssociation::OnCheckAssociateSuccess(const QString& userId, bool hasAccount) {
  SvcSpinner::Instance().hideSpinner(Key(kSpinnerName));
  if (!hasAccount) return AskConfirmationForAssociate(userId);

  const QString key = Key(kPopupDisableAssociate);
  SvcPopup::Instance().ShowAskConfirmationPopup(
      key, Get(POPUP_TITLE_INFO), Get(Key("Txt.Settings.Popup.ValidateAssociateFail.{0}")),
      CloseAtOnceThen(key, [this] { LogoutPlayer(); }), Get(POPUP_FAIL_ASSOCIATE_BUTTON_LOGOUT),
      CloseAtOnceThen(key, [this] { ServiceLogout(); }), Get(POPUP_FAIL_ASSOCIATE_BUTTON_CLOSE));
}

void AccountAssociation::AskConfirmationForAssociate(const QString& userId) {
  const QString key = Key(kPopupAssociateConfirm);
  SvcPopup::Instance().ShowAskConfirmationPopup(
      key, Get(Key("Txt.Settings.Associate{0}.Popup.Confirmation.Title")),
      Get(Key("Txt.Settings.Associate{0}.Popup.Confirmation.Body")),
      CloseAtOnceThen(key, [this, userId] { Associate(userId); }), {},
      CloseAtOnceThen(key, [this] { ServiceLogout(); }));
}

void AccountAssociation::Associate(const QString& userId) {
  AuthService& auth = AuthService::Registered();
  if (!auth.IsReady()) return OnLoginFailed("busy");

  auth.OnLoginSuccess.Add(
      this, [this, oldName = LocalPlayerOrEmpty()->Name()](const Player& player) {
        StopWaiting();
        // A sign-in that was given up ends in a login too: that of the account as it was.
        IsLinked(player) ? ConfirmAssociation(oldName) : OnLoginFailed("not linked");
      });
  auth.OnLoginFailed.Add(this, [this, &auth] {
    StopWaiting();
    auth.Logout();
  });
  auth.OnLogoutSuccess.Add(this, &AccountAssociation::StopWaiting);
  SvcSpinner::Instance().showSpinner(kWaitingSpinner, /*locked=*/false, /*showImmediatly=*/true);
  LoginAs(userId);

  if (auth.IsReady() && SvcSpinner::Instance().hasSpinner(kWaitingSpinner)) {
    StopWaiting();
    OnLoginFailed("not started");
  }
}

void AccountAssociation::StopWaiting() {
  AuthService& auth = AuthService::Registered();
  auth.OnLoginSuccess.Remove(this);
  auth.OnLoginFailed.Remove(this);
  auth.OnLogoutSuccess.Remove(this);
  SvcSpinner::Instance().hideSpinner(kWaitingSpinner, /*unlock=*/false, /*immediate=*/true);
}

void AccountAssociation::ConfirmAssociation(const QString& oldName) {
  const QString key = Key(kPopupEnableAssociate);
  SvcPopup::Instance().ShowConfirmationMessagePopup(
      key, Get(POPUP_TITLE_INFO),
      Get(Key("Txt.Settings.Popup.ValidateAssociateSuccess.{0}"),
          Unbroken(LocaleUtils::GetPlayerName(LocalPlayerOrEmpty()->Name())),
          Unbroken(LocaleUtils::GetPlayerName(oldName))),
      CloseAtOnceThen(key, [this] { OpenLevel(); }));
}

void AccountAssociation::LogoutPlayer() {
  OpenLevel();
  LocalPlayerOrEmpty()->SaveLocalPlayerImgName();
  AuthService::Registered().Logout();
}

void AccountAssociation::ServiceLogout() { OpenLevel(); }

void AccountAssociation::OpenLevel() const {
  TavlinAppRoot::Root()->SwitchToLevel(switchLevel_, {ViewConstants::ForceReload});
}

}  // namespace tavlin
