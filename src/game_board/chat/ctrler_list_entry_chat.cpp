/*
 * Shows one message as a bubble and follows its status through the message's own event. The status
 * picks the text of a small info label and the failed flag, and a click on a failed message hands
 * the same object back to ChatRoomService for another try.
 */
#include "game_board/chat/ctrler_list_entry_chat.h"

#include "foundation/localization/locale_utils.h"
#include "game_board/chat/chat_room_service.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {
namespace {

using enum ChatMessageStatus;

constexpr double kSentNoticeSeconds = 3;

QString TextOf(const ChatMessage& message, ChatMessageStatus status) {
  switch (status) {
    case SENDING:
      return LocaleUtils::Get(LabelKeyConstants::CHAT_MSG_SENDING);
    case SENT:
      return LocaleUtils::Get(LabelKeyConstants::CHAT_MSG_SENT);
    case ERROR:
      return LocaleUtils::Get(message.MaybeSent ? LabelKeyConstants::CHAT_MSG_UNCONFIRMED
                                                : LabelKeyConstants::CHAT_MSG_ERROR);
    default:
      return {};
  }
}

}  // namespace

TAVLIN_QML_TYPE(CtrlerListEntryChat)

void CtrlerListEntryChat::SetColor(const QColor& color) {
  if (imgArrow_) tavlin::SetColor(imgArrow_, color);
  tavlin::SetColor(imgBubble_, color);
}

void CtrlerListEntryChat::SetMessage(ChatMessagePtr message) {
  message_ = std::move(message);
  // Called by hand for the status the message already has, since the event tells of later changes.
  OnStatusChanged(message_->Status());
  textMsg_->SetText(message_->Content);
  message_->OnStatusChanged.Add(this, &CtrlerListEntryChat::OnStatusChanged);
}

void CtrlerListEntryChat::OnClick() {
  if (message_->Status() != ERROR) return;
  ServiceRepository::GetService<ChatRoomService>()->RequestSendMsg(message_);
}

void CtrlerListEntryChat::OnStatusChanged(ChatMessageStatus status) {
  // A bubble without an info label ignores the status.
  if (!textMsgInfo_) return;
  failed_ = status == ERROR;
  emit failedChanged();
  textMsgInfo_->SetText(TextOf(*message_, status));
  SetActive(textMsgInfo_, !textMsgInfo_->text().isEmpty());
  // After three seconds the label is redrawn for NONE, whose text is empty, and so hides. The
  // message itself stays SENT.
  if (status == SENT) CallAfter(this, kSentNoticeSeconds, [this] { OnStatusChanged(NONE); });
}

}  // namespace tavlin

#include "moc_ctrler_list_entry_chat.cpp"
