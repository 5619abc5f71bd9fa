/*
 * Sets up the chat panel, opens and closes it, and passes the player's actions on to the services.
 * Start selects the room of the open game, subscribes to it and draws its first state. Opening by
 * button or by drag ends in Shown, which fetches news and resets the footer's count. Sending,
 * blocking and clearing go through ChatRoomService, whose events bring the results back to the
 * panel.
 */
#include "game_board/chat/ctrler_panel_chat.h"

#include "analytics/tavlin_events.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/colors/color_util.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "foundation/model/game_context.h"
#include "game_board/chat/chat_room_service.h"
#include "game_board/footer/gameboard_footer_manager.h"
#include "game_board/game_data/current_game.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/drag/kes_h_drag_animated.h"
#include "shell/labels/label_key_constants.h"
#include "shell/labels/localized_text.h"
#include "shell/popups/svc_popup.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {
namespace {

using LocaleUtils::Get;

constexpr auto kOpen = "isChatActive";

/// What leaving the game costs, as it stands now.
QString ResignText(const GameData& game) {
  // While the game still waits for an opponent, an acceptance or the first move, the bet is kept.
  // A missing state counts as none of these, so the text then warns of the loss.
  const bool keepsBet = game.newState.OrEmpty()
                            .state.OrEmpty()
                            .value.Is<dto::WaitingForOpponentState, dto::WaitingForAcceptanceState,
                                      dto::WaitingForInitialMoveState>();
  return Get(keepsBet ? LabelKeyConstants::RESIGN_GAME_KEEP_BET
                      : LabelKeyConstants::RESIGN_GAME_LOOSE_BET);
}

}  // namespace

TAVLIN_QML_TYPE(CtrlerPanelChat)

void CtrlerPanelChat::Start() {
  context_ = AppContext::Instance().GameContext();
  gameInfo_ = CurrentGame().OrEmpty().info;
  colPlayer_ = ColorUtil::GetRealColor(context_ ? context_->PlayerColor() : EPlayerColor::GREY);
  colOpponent_ = ColorUtil::GetRealColor(context_ ? context_->OpponentColor() : EPlayerColor::GREY);
  // An opponent may sit down or accept while the panel is open.
  if (context_) context_->OnDataChanged.Add(this, &CtrlerPanelChat::ShowResignText);

  svcChatRoom_ = ServiceRepository::GetService<ChatRoomService>();
  // Must come before Subscribe, which attaches to the room that Data() returns at that moment. The
  // event raised by this selection therefore does not reach this panel.
  svcChatRoom_->SetChatRoom(gameInfo_.get());
  Subscribe(svcChatRoom_->Data());
  SetBlockedStatus();
  DisplayMessages();
  Log::Info("Chat Popup Started");
  ShowResignText();
  SetActive(trash_, SvcConfigManager::Instance().ChatHistoric());

  auto* drag = GetComponent<KesHDragAnimated>();
  drag->SetEnabled(!svcChatRoom_->Data().RoomId().isEmpty());
  drag->openRight.Add(this, &CtrlerPanelChat::Shown);
  drag->closeRight.Add(this, &CtrlerPanelChat::Hide);
}

bool CtrlerPanelChat::IsShown() const { return animatorOpenChat_->GetBool(kOpen); }

void CtrlerPanelChat::Show() {
  // The service is null until Start has run.
  if (!svcChatRoom_ || svcChatRoom_->Data().RoomId().isEmpty()) return;
  TavlinEvents::GameBoardShowChat();
  animatorOpenChat_->SetBool(kOpen, true);
  Shown();
}

void CtrlerPanelChat::Shown() {
  svcChatRoom_->Invalidate();
  footerManager_->SetChatCount(0);
  ShowResignText();
}

void CtrlerPanelChat::ShowResignText() {
  const auto game = context_ ? context_->GameDto : CurrentGame();
  ShowLocalized(textAbandon_, [game] { return ResignText(game.OrEmpty()); });
}

void CtrlerPanelChat::Hide() {
  animatorOpenChat_->SetBool(kOpen, false);
  input_->Deactivate();
}

void CtrlerPanelChat::OnSubmitMessage(const QString& messageContent) {
  constexpr qint64 kTicksPerMicrosecond = 10;
  // Trimming serves for the test alone: "   " is not sent, while " hi " goes out with its spaces.
  if (input_->IsFocused() && !messageContent.trimmed().isEmpty()) {
    TavlinEvents::ChatSendMessage();
    // The time is passed in ticks of 100 nanoseconds: one second is 1,000,000 microseconds, hence
    // 10,000,000 ticks.
    svcChatRoom_->RequestSendMsg(std::make_shared<ChatMessage>(
        AppContext::Instance().LocalUserId(), Time::UnixMicroseconds() * kTicksPerMicrosecond,
        messageContent));
    SvcSound::Instance().Play(sendSound_);
  }
  // The field is emptied even when nothing was sent.
  input_->SetText({});
}

void CtrlerPanelChat::OnToggleActiveChat(bool isActive) {
  // The switch stands for the chat being on, so turning it on lifts the block.
  if (isActive) {
    svcChatRoom_->RequestUnblock();
  } else {
    svcChatRoom_->RequestBlock();
  }
}

void CtrlerPanelChat::HandleButtonResign() {
  // The callback captures nothing of the panel, so it does not depend on the panel still being
  // there.
  SvcPlayerGames::Instance().ResignOrDeclineGame(gameInfo_->id, [] {
    TavlinAppRoot::Root()->SwitchToLevel("Home", {ViewConstants::DirectionBack});
  });
}

void CtrlerPanelChat::TrashHistoric() {
  static constexpr auto kKey = "TrashHistoric";
  const Action close = [] { SvcPopup::Instance().ClosePopupImmediatly(kKey); };
  // Both outcomes close the popup by its key, but success alone removes the bubbles. Only that
  // removal is tied to the panel by Weak; closing does not need it.
  const Action trashed = [close, clear = Weak(this, [this] { ClearMessages(); })] {
    clear();
    close();
  };
  SvcPopup::Instance().ShowAskConfirmationPopup(
      kKey, Get("Txt.Popup.Title.Message"), Get("Txt.Popop.Message.TrashHistoric"),
      Weak(this, [=, this] { svcChatRoom_->RequestTrashHistoric(trashed, close); }), {}, close);
}

}  // namespace tavlin

#include "moc_ctrler_panel_chat.cpp"
