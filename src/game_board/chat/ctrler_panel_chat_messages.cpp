// How the chat panel follows its room.

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "game_board/chat/chat_room_service.h"
#include "game_board/chat/ctrler_list_entry_chat.h"
#include "game_board/chat/ctrler_panel_chat.h"
#include "game_board/footer/gameboard_footer_manager.h"
#include "game_board/game_data/current_game.h"
#include "game_board/game_data/game_data_queries.h"
#include "protocol/dto/players.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/labels/label_key_constants.h"
#include "shell/labels/localized_text.h"

namespace tavlin {
namespace {

// The order decides when several reasons hold. If the player has blocked the opponent and both
// have also switched the chat off, the block is named, since the switches alone would not bring
// the chat back. A private account counts only when the opponent is among the room's blockers.
const char* ReasonOfBlock(const IChatRoom& room, const dto::PlayerProfileResponseDto& opponent) {
  using enum dto::PlayerBlockedStatusDto;
  if (opponent.blockedStatus == BLOCKED_BY_PLAYER)
    return LabelKeyConstants::CHAT_BLOCKED_BY_YOU_BLOCKING;
  if (opponent.blockedStatus == BLOCKED_BY_OPPONENT)
    return LabelKeyConstants::CHAT_BLOCKED_BY_OPPONENT_BLOCKING;
  if (room.IsBlockedByOpponent() && opponent.isPrivateAccount)
    return LabelKeyConstants::CHAT_BLOCKED_BY_OPPONENT_PRIVATE_ACCOUNT;
  // The player's own switch comes first, since the player can turn it back on.
  if (room.IsBlockedByMe()) return LabelKeyConstants::CHAT_BLOCKED_BY_YOU;
  return LabelKeyConstants::CHAT_BLOCKED_BY_OPPONENT;
}

}  // namespace

void CtrlerPanelChat::Subscribe(IChatRoom& room) {
  room.onNewMessage.Add(this, &CtrlerPanelChat::OnNewMessage);
  room.onNewMessageList.Add(this, &CtrlerPanelChat::OnNewMessageList);
  room.onBlockedStatusChanged.Add(this, &CtrlerPanelChat::OnBlockedStatusChanged);
  svcChatRoom_->OnChatMessagesLoaded.Add(this, &CtrlerPanelChat::OnChatMessagesLoaded);
  svcChatRoom_->OnChatRoomSet.Add(this, [this](bool isSet) {
    // False means that the room stayed the same or that the placeholder was selected.
    if (!isSet) return;
    ForgetWhyBlocked();
    ClearMessages();
  });
  // After a failed lock the switch would show what the player wanted, not what holds.
  svcChatRoom_->OnUpdateError.Add(this, &CtrlerPanelChat::SetBlockedStatus);
  svcChatRoom_->OnBlockersTold.Add(this, [this] {
    reasonStale_ = true;
    SetBlockedStatus();
  });
}

void CtrlerPanelChat::OnNewMessage(IChatRoom&, const ChatMessagePtr& message) {
  // Makes place for the one to come: with a maximum of 100, the last 99 stay and the new bubble is
  // the hundredth.
  ClearMessages(maxMessagesNumber_ - 1);
  DisplayMessage(message);
  // The player's own lines are left out here; the service marks the room as read once the server
  // has accepted them.
  if (!message->IsCurrentUser()) MarkReadIfShown();
}

void CtrlerPanelChat::OnNewMessageList(IChatRoom&, const ChatMessages& messages) {
  ClearMessages(maxMessagesNumber_ - 1);
  for (const auto& message : messages) DisplayMessage(message);
  MarkReadIfShown();
}

void CtrlerPanelChat::OnBlockedStatusChanged() {
  Log::Info("OnBlockedStatusChanged isBlocked ? {0}", svcChatRoom_->Data().IsBlocked());
  // Has to come first, or SetBlockedStatus would show the old reason and not ask for the new one.
  ForgetWhyBlocked();
  SetBlockedStatus();
  DisplayMessages();
}

// The blockers that a fetch brings have raised their own event when they changed, so what is known
// of why the chat is off still holds.
void CtrlerPanelChat::OnChatMessagesLoaded() {
  SetBlockedStatus();
  DisplayMessages();
  if (IsShown()) svcChatRoom_->RequestSetAsRead();
}

void CtrlerPanelChat::MarkReadIfShown() {
  if (!IsShown()) return;
  svcChatRoom_->RequestSetAsRead();
  footerManager_->SetChatCount(0);
}

// Brings switch, notices and input field in line with the room. It can be called at any moment and
// repeats itself: when a reason is missing or stale it asks for one, and the answer calls it
// again.
void CtrlerPanelChat::SetBlockedStatus() {
  if (!tglBlock_ || !animatorBlockedByPlayer_ || !containerBlockedByAdmin_) {
    return Log::Error("[SetBlockedStatus] something is null then abort");
  }
  const IChatRoom& room = svcChatRoom_->Data();
  const auto player = AppContext::Instance().LocalPlayer();
  const bool isPrivate = player && player->IsPrivateAccount();
  // The notice for an admin's block also serves when the player's own account is private and the
  // chat is blocked. It takes precedence over the notice for a block by a player.
  const bool showsNotice = room.IsBlockedByAdmin() || (room.IsBlocked() && isPrivate);
  const bool byPlayer = !showsNotice && (room.IsBlockedByMe() || room.IsBlockedByOpponent());

  // A player's block of the other holds whatever the switch says, so the switch goes.
  const bool blockedForGood = blockReason_ == LabelKeyConstants::CHAT_BLOCKED_BY_YOU_BLOCKING;
  // The switch shows while the chat is open or while the player has switched it off. If the
  // opponent alone blocks, it is hidden, as the player could change nothing with it.
  SetActive(tglBlock_, !showsNotice && (!byPlayer || (room.IsBlockedByMe() && !blockedForGood)));
  // Set without notifying, so that showing the room's state is not taken for a click that requests
  // a lock.
  tglBlock_->SetIsOnWithoutNotify(!room.IsBlocked());
  SetActive(containerBlockedByAdmin_, showsNotice);
  const char* notice = room.IsBlockedByAdmin() ? LabelKeyConstants::CHAT_BLOCKED_BY_ADMIN
                                               : LabelKeyConstants::CHAT_BLOCKED_PRIVATE_ACCOUNT;
  ShowLocalized(textBlockedByAdmin_, [notice] { return LocaleUtils::Get(notice); });
  SetActive(input_, !room.IsBlocked());

  if (!byPlayer) return animatorBlockedByPlayer_->SetBool("isActive", false);
  // Until the server has said why, the notice names no reason; a reason that may be stale stays
  // until the new answer.
  ShowBlockedByPlayer(blockReason_ ? blockReason_ : LabelKeyConstants::CHAT_OFF);
  if (!blockReason_ || reasonStale_) AskWhyBlocked();
}

void CtrlerPanelChat::AskWhyBlocked() {
  // One question at a time is enough, unless the blockers were told again since it was asked.
  if (askingBlockReason_ && !reasonStale_) return;
  reasonStale_ = false;
  // If question 1 is under way when the blockers are told again, question 2 is sent. The answer to
  // 1 then finds the counter at 2 and is dropped, whichever comes first.
  const int question = ++blockReasonQuestion_;
  const auto answered = [this, question](const char* reason) {
    if (question != blockReasonQuestion_) return;
    askingBlockReason_ = false;
    // The reason is set before the redraw and is not null even after a failure. Otherwise
    // SetBlockedStatus would ask again, and a failing request would repeat without end.
    blockReason_ = reason;
    SetBlockedStatus();
  };
  const QString opponent = CurrentGame() ? Opponent(*CurrentGame()).publicId : QString();
  // Without an opponent's id the server cannot be asked, and the player's own switch is the one
  // reason known here.
  if (opponent.isEmpty()) {
    return answered(svcChatRoom_->Data().IsBlockedByMe() ? LabelKeyConstants::CHAT_BLOCKED_BY_YOU
                                                         : LabelKeyConstants::CHAT_OFF);
  }
  askingBlockReason_ = true;
  SvcNetworkServices::GetOpponentStats(
      opponent, /*show_spinner=*/false,
      Weak(this,
           [this, answered](const std::shared_ptr<dto::PlayerProfileResponseDto>& profile) {
             answered(ReasonOfBlock(svcChatRoom_->Data(), *profile));
           }),
      // Any reason named without the server's word could be untrue.
      Weak(this, [answered](const std::shared_ptr<dto::ErrorResponseDto>&) {
        answered(LabelKeyConstants::CHAT_OFF);
      }));
}

void CtrlerPanelChat::ForgetWhyBlocked() {
  blockReason_ = nullptr;
  askingBlockReason_ = false;
  reasonStale_ = false;
  // Makes an answer still under way outdated. With the asking flag lowered as well, a new question
  // can go out at once.
  ++blockReasonQuestion_;
}

void CtrlerPanelChat::ShowBlockedByPlayer(const char* key) {
  ShowLocalized(textBlockedByPlayer_, [key] { return LocaleUtils::Get(key); });
  animatorBlockedByPlayer_->SetBool("isActive", true);
}

void CtrlerPanelChat::ClearMessages(int kept) {
  // The list is a copy, so destroying bubbles does not shift the indexes. The first ones go: with
  // 100 bubbles and 99 kept, one is destroyed. With 3 bubbles the limit is 3 - 99 = -96, and the
  // loop does not run.
  const QList<SceneObject*> bubbles = Children(scrollMessagesList_->content());
  // A panel that keeps no bubble at all is asked to keep -1.
  for (qsizetype i = 0; i < bubbles.size() - std::abs(kept); ++i) Destroy(bubbles[i]);
}

void CtrlerPanelChat::DisplayMessage(const ChatMessagePtr& message) {
  const bool isOwn = message->IsCurrentUser();
  Log::Info("OnNewMessageReceived: user is {0}. LocalUserId: {1}, msg userId: {2}",
            isOwn ? "Local" : "Opponent", AppContext::Instance().LocalUserId(), message->UserId);
  // The bubble is appended to the content, so the order of calls is the order on the screen.
  auto* bubble = Instantiate<CtrlerListEntryChat>(
      isOwn ? tplChatPlayerEntry_ : tplChatOpponentEntry_, scrollMessagesList_->content());
  bubble->SetColor(isOwn ? colPlayer_ : colOpponent_);
  bubble->SetMessage(message);
}

void CtrlerPanelChat::DisplayMessages() {
  // Clearing comes before the test for a block, so a blocked room shows no messages, not even
  // those drawn earlier.
  ClearMessages();
  IChatRoom& room = svcChatRoom_->Data();
  if (room.IsBlocked()) return;
  // Bubbles are made in list order, so the list has to be sorted first.
  room.SortMessages();
  for (const auto& message : room.Messages()) DisplayMessage(message);
}

void CtrlerPanelChat::CheckContentSize() {
  // An offset equal to the whole vertical range shows the end of the list: with a range of 250 the
  // offset is 250.
  scrollMessagesList_->SetOffset({0, scrollMessagesList_->range().y()});
}

}  // namespace tavlin
