/*
 * Lets the player type a new name, filters the typing and sends the name to the server.
 * PlayerNameValidator cleans the text by the rule of OnNameValidateInput, and SendName sends what
 * the field holds. The local player takes the new name only once the server has accepted it,
 * either in the direct answer or in later news that TellNewsOfNames receives.
 */
#include "accounts/popups/popup_edit_name_controller.h"

#include "accounts/local_player.h"
#include "analytics/tavlin_events.h"
#include "engine/core/wiring.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"
#include "foundation/preferences/user_preference_utils.h"
#include "protocol/dto/error.h"
#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/act_news.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupEditNameController)
TAVLIN_QML_TYPE(PlayerNameValidator)

void PopupEditNameController::Configure(bool editInPlace) {
  if (editInPlace) return;
  RectTransform& rect = RectTransform::Of(object());
  // Only the horizontal pivot changes; the vertical one is written back as it was.
  rect.SetPivot({3, rect.pivot().y()});
}

QChar PopupEditNameController::OnNameValidateInput(QChar addedChar) {
  // The ASCII limit is needed because isLetterOrNumber also accepts letters such as "é", which a
  // name may not hold.
  const bool alphanumeric = addedChar.unicode() < 0x80 && addedChar.isLetterOrNumber();
  return alphanumeric || QStringView(u" -_").contains(addedChar) ? addedChar : QChar();
}

void PopupEditNameController::PopupShown() {
  CanvasPopupController::PopupShown();
  nameInput_->Activate();
  TavlinEvents::PopUpChangeName();
}

void PopupEditNameController::SendName() {
  const QString name = nameInput_->text();
  // The trimmed copy serves this test only: a name of nothing but spaces closes the popup unsent,
  // while other names go out as typed.
  if (name.trimmed().isEmpty()) return Close();

  // Neither callback uses `this`: they hold a copy of the name and close the popup by its key, so
  // they do not need this object when the answer comes.
  SvcNetworkServices::UpdatePlayerName(
      name,
      [name](const auto&) {
        LocalPlayerOrEmpty()->SetName(name);
        UserPreferenceUtils::SetDoneEditNickName();
        Close();
      },
      [](const auto& error) {
        Close();
        // The server may have made the change, so the local name stays as it is and the message
        // leaves the outcome open instead of reporting a refusal.
        if (ErrorCodes::MayHaveActed(error->code)) {
          return ShowAwaited(LabelKeyConstants::POPUP_UPDATE_PLAYER_NAME_UNKNOWN);
        }
        // Refused before it was made, it says nothing of the name itself.
        if (ErrorCodes::NeverMade(error->code)) {
          return Wiring::Get<IErrorResponseHandler>().HandleError(error);
        }
        SvcPopup::Instance().ShowErrorCanvasPopup(
            LabelKeyConstants::POPUP_UPDATE_PLAYER_NAME_ERROR);
      });
}

void PopupEditNameController::TellNewsOfNames() {
  SvcNetwork::Instance().TellNewsOf(CC::UPDATE_PLAYER_DATA_PATH, [](const ActNews& news) {
    const QString name = news.parameters.Text(CC::PLAYER_NAME_PARAMETER_KEY);
    // The language the server writes in is the player's to see, and tells nothing new.
    if (name.isNull()) return;
    // Takes the same two steps as the success callback of SendName, for a name whose acceptance
    // arrives as news.
    if (news.result) {
      LocalPlayerOrEmpty()->SetName(name);
      UserPreferenceUtils::SetDoneEditNickName();
    }
    ShowActNews(news, "Txt.Popup.Message.NameSavedLater",
                LabelKeyConstants::POPUP_UPDATE_PLAYER_NAME_ERROR);
  });
}

void PopupEditNameController::OnBackPressed() {
  nameInput_->Deactivate();
  Close();
}

void PopupEditNameController::Close() { SvcPopup::Instance().ClosePopup(KEY, false); }

QValidator::State PlayerNameValidator::validate(QString& text, int& cursor) const {
  const auto refuses = [](QChar added) {
    return PopupEditNameController::OnNameValidateInput(added).isNull();
  };
  const auto fits = [this](const QString& name) {
    // A limit of 0 or less means no limit.
    if (longest_ <= 0 || name.size() <= longest_) return true;
    emit tooLong(longest_);
    return false;
  };
  if (std::ranges::none_of(text, refuses)) return fits(text) ? Acceptable : Invalid;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (!refuses(text[at])) continue;
    // A character beyond the first plane comes as two halves, both refused.
    const QString character = text.mid(at, text[at].isHighSurrogate() ? 2 : 1);
    // Steps over the second half of a pair: for an emoji at index 1, which takes two units, the
    // loop goes on at index 3. Otherwise that half would be listed as a character of its own.
    at += character.size() - 1;
    if (!refused_.contains(character)) refused_ << character;
  }
  // Counted before the removal, while the cursor still matches the text: in "ab!c" with the cursor
  // at 3, one refused character lies before it, so it moves to 2.
  cursor -= static_cast<int>(std::ranges::count_if(QStringView(text).left(cursor), refuses));
  text.removeIf(refuses);
  emit refused(refused_);
  // Measured after the removal, so refused characters do not use up the limit: with a longest of
  // 3, "ab!c" passes as "abc".
  return fits(text) ? Acceptable : Invalid;
}

}  // namespace tavlin

#include "moc_popup_edit_name_controller.cpp"
