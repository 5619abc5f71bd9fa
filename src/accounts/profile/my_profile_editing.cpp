/*
 * Carries edits of the name and picture to the server and spreads the result to the local player,
 * the open game and the listeners of `SvcProfile`. Saving is a chain: the name goes first, and
 * `SavePicture` runs from its success callback, so a refused name leaves the picture unsent and
 * the edit open. One spinner spans the chain, so each way out has to end in `HideSpinner` or
 * `EndSave`. An answer may find the profile gone, so the callbacks hold it weakly. When an act's
 * outcome stays unknown, `TellNewsOfPictures` handles what is heard of it later.
 */
#include "accounts/local_player.h"
#include "accounts/profile/my_profile_controller.h"
#include "accounts/profile/picture_file.h"
#include "accounts/profile/svc_profile.h"
#include "analytics/tavlin_events.h"
#include "engine/core/resources.h"
#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/game_context.h"
#include "foundation/preferences/user_preference_utils.h"
#include "foundation/utils/picture_utils.h"
#include "platform/pictures/picture_picker.h"
#include "protocol/dto/acknowledgement.h"
#include "protocol/dto/error.h"
#include "protocol/dto/game.h"
#include "protocol/dto/players.h"
#include "server_client/network/act_texts.h"
#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/blocking/svc_back_button.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/act_news.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using namespace LabelKeyConstants;

constexpr auto kSpinnerKey = "SaveEditingProfile";
constexpr auto kTooMuchCode = "PH1000";

void HideSpinner() {
  SvcSpinner::Instance().hideSpinner(kSpinnerKey, /*unlock=*/false, /*immediate=*/true);
}

// `profile` is null when the controller has gone before the answer. The spinner has to go even
// then, as it does not belong to the controller.
void EndSave(MyProfileController* profile) {
  HideSpinner();
  if (profile) profile->SetEditingActive(false);
}

// The address is held both by the local player and by the open game, so both are changed together.
// Two empty strings mean that there is no picture.
void StorePicture(const QString& url, const QString& mediumUrl) {
  LocalPlayerOrEmpty()->SetPictureUrl(url, mediumUrl);
  MyProfileController::UpdateAppContextPictureInfo(url, mediumUrl);
}

void AnnouncePicture(const QImage& picture) {
  SvcProfile::Instance().profilePictureChanged(picture, false);
}

void AnnounceNoPicture() {
  const QString unknown = DefaultAvatars::GetTexture(DefaultAvatars::EAvatarType::UNKNOWN);
  SvcProfile::Instance().profilePictureChanged(Resources::LoadImage(unknown), true);
}

// Replaces whatever listeners were shown before the server answered. If the download fails they
// get the unknown avatar, not the picture that was turned down.
void AnnounceStoredPicture() {
  PictureUtils::DownloadFromUrlToTex(
      LocalPlayerOrEmpty()->PictureLargeUrl(), AnnouncePicture,
      [](PictureUtils::FailCode, const QString&) { AnnounceNoPicture(); });
}

}  // namespace

void MyProfileController::SetEditingActive(bool active) {
  // Removing the old action first keeps a second call with true from registering the back action
  // twice.
  ReleaseBackKey();
  if (active) {
    TavlinEvents::MyProfileChangeInfos();
    SvcBackButton::Instance().AddActionToLayer(
        this, [this] { CancelEditingProfile(); }, SvcProfile::LAYER_PROFILE);
    // The field gets its own copy, since `UpdatingName` overwrites `tempName`.
    inputEditName_->SetText(QString(SvcProfile::Instance().tempName));
  } else {
    inputEditName_->Deactivate();
  }
  emit editing(active);
  // `hasPicture` depends on the waiting edits, so QML is told to read it again when the mode
  // changes.
  emit pictureChanged();
}

void MyProfileController::ReleaseBackKey() {
  SvcBackButton::Instance().RemoveActionFromLayer(this, SvcProfile::LAYER_PROFILE);
}

void MyProfileController::UpdatingName(const QString& name) {
  SvcProfile::Instance().tempName = name.trimmed();
}

void MyProfileController::ChoosePicture() {
  Wiring::Get<IPicturePicker>().Pick({LocaleUtils::Get("Txt.Profile.Picture.Choose"),
                                      LocaleUtils::Get("Txt.Profile.Picture.EmptyFolder")},
                                     Weak(this, &MyProfileController::OnPicturePicked));
}

void MyProfileController::OnPicturePicked(const std::optional<QString>& path) {
  // Nothing was picked, so an earlier choice or a waiting removal stays as it is.
  if (!path) return;
  const QImage picture = ReadProfilePicture(*path);
  if (picture.isNull())
    return SvcPopup::Instance().ShowErrorCanvasPopup("Txt.Profile.Picture.Unreadable");
  SvcProfile::Instance().tempPicture = picture;
  // A new picture and a removal exclude each other. `RemovePicture` keeps the same rule by
  // clearing `tempPicture`.
  SvcProfile::Instance().deletingPicture = false;
  SetPicture(picture);
}

void MyProfileController::RemovePicture() {
  SvcProfile::Instance().tempPicture = {};
  // A removal waits only if the player has a stored picture. Without one, dropping an unsaved
  // choice leaves nothing to send, and `SavePicture` just ends the edit.
  SvcProfile::Instance().deletingPicture = !LocalPlayerOrEmpty()->PictureLargeUrl().isEmpty();
  SetUnknownPicture();
}

void MyProfileController::CancelEditingProfile() {
  SvcProfile& edits = SvcProfile::Instance();
  // The stored picture is loaded again only if the edit touched it; a changed name alone does not
  // need that.
  if (edits.deletingPicture || !edits.tempPicture.isNull()) RevertPicture();
  SetEditingActive(false);
  edits.ResetTempPicture();
}

void MyProfileController::SaveEditingProfile() {
  SvcSpinner::Instance().showSpinner(kSpinnerKey);
  const QString name = inputEditName_->text().trimmed();
  // An empty or unchanged name is not sent. With the name "Rook", the input " Rook " is trimmed to
  // the same text and goes straight to the picture.
  if (name.isEmpty() || name == LocalPlayerOrEmpty()->Name()) return SavePicture();

  SvcNetworkServices::UpdatePlayerName(
      name,
      [name, self = WeakRef(this)](const auto&) {
        LocalPlayerOrEmpty()->SetName(name);
        UserPreferenceUtils::SetDoneEditNickName();
        TavlinEvents::MyProfileUpdatedName();
        // Without the controller the chain stops here, and the spinner is taken down in place of
        // `EndSave`.
        self ? self->SavePicture() : HideSpinner();
      },
      [](const auto& error) {
        HideSpinner();
        // The server may have taken the name although no clear answer came, so the player is told
        // that it is awaited, not that it failed.
        if (ErrorCodes::MayHaveActed(error->code)) {
          return ShowAwaited(POPUP_UPDATE_PLAYER_NAME_UNKNOWN);
        }
        // Refused before it was made, it says nothing of the name itself.
        if (ErrorCodes::NeverMade(error->code)) {
          return Wiring::Get<IErrorResponseHandler>().HandleError(error);
        }
        SvcPopup::Instance().ShowErrorCanvasPopup(POPUP_UPDATE_PLAYER_NAME_ERROR);
      });
}

void MyProfileController::SavePicture() {
  SvcProfile& edits = SvcProfile::Instance();
  if (!edits.tempPicture.isNull()) {
    SendPicture(edits.tempPicture);
  } else if (edits.deletingPicture) {
    SendRemoval();
  } else {
    EndSave(this);
  }
  // `SendPicture` works on a reference to `tempPicture`, so the reset has to follow it. It does
  // not wait for the server: after a failed upload the picture has to be chosen again.
  edits.ResetTempPicture();
  LocalPlayerOrEmpty()->SaveLocalPlayerImgName();
}

void MyProfileController::SendPicture(const QImage& picture) {
  const WeakRef self(this);
  SvcNetworkServices::UpdatePlayerPicture(
      picture,
      [self](const std::shared_ptr<dto::PlayerPictureDto>& stored) {
        TavlinEvents::MyProfileUpdatedPicture();
        // The addresses come from the reply, as the server decides where the picture is kept.
        StorePicture(stored->picture, stored->pictureMedium);
        EndSave(self);
      },
      [self](const std::shared_ptr<dto::ErrorResponseDto>& error) {
        // Until its news says otherwise, the picture is the one the server last told of.
        if (TellIfAwaited(error)) {
          if (self) self->RevertPicture();
          AnnounceStoredPicture();
          return EndSave(self);
        }
        SvcPopup::Instance().ShowErrorCanvasPopup(error->code == kTooMuchCode
                                                      ? POPUP_UPDATE_PLAYER_PICTURE_TOO_MUCH_ERROR
                                                      : POPUP_UPDATE_PLAYER_PICTURE_GENERIC_ERROR);
        if (self) self->RevertPicture();
        AnnounceStoredPicture();
        EndSave(self);
      });
  // Listeners get the new picture without waiting for the answer, which is why both failure
  // branches above announce the stored one again.
  AnnouncePicture(picture);
}

// Unlike an upload, a removal is announced only after the server has confirmed it. A failure
// therefore has to put back the picture in this profile alone.
void MyProfileController::SendRemoval() {
  const WeakRef self(this);
  SvcNetworkServices::RemovePlayerPicture(
      [self](const auto&) {
        StorePicture("", "");
        AnnounceNoPicture();
        EndSave(self);
      },
      [self, revert = Weak(this, &MyProfileController::RevertPicture)](const auto& error) {
        if (TellIfAwaited(error)) {
          revert();
        } else {
          // The popup may outlive the profile, so the action it gets is the weakly bound one.
          SvcPopup::Instance().ShowErrorCanvasPopup(POPUP_REMOVE_PLAYER_PICTURE_ERROR,
                                                    Action(revert));
        }
        EndSave(self);
      });
}

void MyProfileController::TellNewsOfPictures() {
  SvcNetwork& network = SvcNetwork::Instance();
  network.TellNewsOf<dto::PlayerPictureDto>(
      CC::UPDATE_PLAYER_PICTURE_PATH, [](const ActNews& news, const dto::PlayerPictureDto* stored) {
        // With no result there is no new address, so the stored picture stays and only the news is
        // shown.
        if (stored) {
          StorePicture(stored->picture, stored->pictureMedium);
          // The uploaded image is no longer at hand here, so it is fetched from its new address.
          AnnounceStoredPicture();
        }
        ShowActNews(news, ActTexts::Of(news.service).Done(), ActTexts::NotMade());
      });
  network.TellNewsOf<dto::DefaultResponseDto>(
      CC::REMOVE_PLAYER_PICTURE_PATH, [](const ActNews& news, const dto::DefaultResponseDto* done) {
        if (done) {
          StorePicture("", "");
          AnnounceNoPicture();
        }
        ShowActNews(news, ActTexts::Of(news.service).Done(), ActTexts::NotMade());
      });
}

void MyProfileController::UpdateAppContextPictureInfo(const QString& pictureUrl,
                                                      const QString& pictureMediumUrl) {
  const auto game = AppContext::Instance().GameContext();
  if (!game) return;
  const dto::GameInfo& info = game->GameDto.OrEmpty().info.OrEmpty();
  // Index 0 makes the local player `player1`, any other index `player2`. A seat without a player
  // is skipped.
  if (const auto& me = info.playerIndex == 0 ? info.player1 : info.player2) {
    me->picture = pictureUrl;
    me->pictureMedium = pictureMediumUrl;
  }
}

}  // namespace tavlin
