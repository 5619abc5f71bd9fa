#include "home/opponents/add_tavlin_friend_view.h"

#include <QRegularExpression>

#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "shell/labels/localized_text.h"

namespace tavlin {
namespace {

constexpr int kShortestCode = 6;

QString OwnCode() {
  const auto player = AppContext::Instance().LocalPlayer();
  return player ? player->PublicId : QString();
}

}  // namespace

TAVLIN_QML_TYPE(AddTavlinFriendView)

QString AddTavlinFriendView::ValidateInput(const QString& text) {
  return QString(text).remove(QRegularExpression("[^0-9A-Za-z]")).toUpper();
}

void AddTavlinFriendView::OnAwake() {
  friendCodeInput_->SetFilter(ValidateInput);
  // The player's own code is refused as soon as it stands in the field, not only on Enter.
  friendCodeInput_->OnValueChanged.Add(this, [this](const QString& code) {
    if (code.isEmpty() || code != OwnCode()) return SetActive(refusal_, false);
    Refuse("Txt.AddFriend.Refused.OwnCode");
  });
}

void AddTavlinFriendView::OnStart() {
  SetInitialized(true);
  myCodeText_->SetText(OwnCode());
  friendCodeInput_->Activate();
}

bool AddTavlinFriendView::CanBeAFriendsCode(const QString& code) const {
  return code.size() >= kShortestCode && code != OwnCode();
}

void AddTavlinFriendView::onFriendCodeValidate(const QString& friendCode) {
  if (!CanBeAFriendsCode(friendCode)) {
    friendCodeInput_->SetText({});
    return Refuse(friendCode.size() < kShortestCode ? "Txt.AddFriend.Refused.TooShort"
                                                    : "Txt.AddFriend.Refused.OwnCode");
  }
  // Or the Enter key would send the code again from under a spinner or a popup.
  friendCodeInput_->Deactivate();
  PlayAgainst(friendCode, {}, {}, 0, /*forceFriendCodeGame=*/true);
}

void AddTavlinFriendView::Refuse(const QString& why) {
  ShowLocalized(refusal_, [why] { return LocaleUtils::Get(why); });
  SetActive(refusal_, true);
}

}  // namespace tavlin

#include "moc_add_tavlin_friend_view.cpp"
