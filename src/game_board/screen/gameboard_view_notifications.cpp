// News of the open game: its moves and its chat.

#include "engine/core/log.h"
#include "foundation/model/app_context.h"
#include "game_board/chat/chat_room_service.h"
#include "game_board/chat/ctrler_panel_chat.h"
#include "game_board/footer/gameboard_footer_manager.h"
#include "game_board/screen/gameboard_controller.h"
#include "game_board/screen/gameboard_view.h"
#include "protocol/dto/chat.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/push/push_notifications.h"

namespace tavlin {

bool GameboardView::OnRemoteNotification(const TavlinPushNotification& notif) {
  using enum TavlinPushNotification::NotificationType;
  const GameData& game = controller().Game();
  if (notif.GameId() != game.info.OrEmpty().id) {
    Log::Info(
        "[SvcNotification] gameboard view ignores push notification (game id not matched) : "
        "game.id={0} != {1}",
        notif.GameId(), game.info.OrEmpty().id);
    return false;
  }
  if (IsRemoteAi(game)) {
    Log::Info("[SvcNotification] gameboard view ignores ai notifications");
    return true;
  }

  switch (notif.TypeId()) {
    case TypePlay:
    case TypeWon:
    case TypeLost:
    case TypeReject:
    case TypeAutoskip:
    case TypeCancel:
      if (notif.GameVersion() >= game.newState.OrEmpty().version && !notif.IsWakeup()) {
        controller().ReloadGame();
      }
      return true;
    case TypeChat:
      OnChatNotification(*notif.As<ChatPushNotification>());
      return true;
    default:
      return false;
  }
}

void GameboardView::OnChatNotification(const ChatPushNotification& chat) {
  Log::Info(
      "[SvcNotification] Chat notification received in game from user {0}, message/room id: "
      "{1}/{2}",
      chat.SenderUserId, chat.ChatMessageId, chat.RoomId);
  if (chat.RoomId != RoomId()) return;
  ServiceRepository::GetService<ChatRoomService>()->Invalidate();
  // A count under way may hold this message already, so the server counts it again.
  RequestChatCount([this] { footer_->SetChatCount(footer_->ChatCount() + 1); });
}

void GameboardView::RequestChatCount(std::function<void()> failed) {
  if (RoomId().isEmpty()) return;
  const int request = ++chatCountRequests_;
  const auto counted =
      [this, request](const std::shared_ptr<dto::ChatUnreadMessageCountResponseDto>& reply) {
        // An open chat marks what arrives as read, which a count sent before may not know yet.
        const auto* chat = GetComponentInChildren<CtrlerPanelChat>(object());
        if (request != chatCountRequests_ || (chat && chat->IsShown())) return;
        for (const auto& room : reply->count.NonNull()) {
          if (room->roomId == RoomId()) return footer_->SetChatCount(room->count);
        }
      };
  const auto failedToCount =
      [this, failed = std::move(failed)](const std::shared_ptr<dto::ErrorResponseDto>& error) {
        errorResponseHandler_->HandleError(error);
        if (failed) failed();
      };
  SvcNetworkServices::GetChatUnreadMsgCount(AppContext::Instance().LocalPlayerId(), {RoomId()},
                                            Weak(this, counted), Weak(this, failedToCount));
}

QString GameboardView::RoomId() const { return controller().Game().info.OrEmpty().roomId; }

}  // namespace tavlin
