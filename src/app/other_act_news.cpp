#include "app/other_act_news.h"

#include "accounts/auth/auth_service.h"
#include "accounts/local_player.h"
#include "accounts/settings/svc_player_recovery.h"
#include "game_board/chat/chat_room_service.h"
#include "home/rewards/svc_reward.h"
#include "protocol/dto/accounts.h"
#include "server_client/network/act_texts.h"
#include "server_client/network/cc.h"
#include "server_client/network/svc_network.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/popups/act_news.h"

namespace tavlin {
namespace {

/// What the act may have changed is asked for again, whatever became of it.
void Reload(const QString& service) {
  if (service == CC::FRIEND_ADD || service == CC::FRIEND_DELETE) {
    return SvcPlayerFriendsStats::Refresh();
  }
  // Both end games, and a block ends a friendship.
  if (service == CC::FRIEND_BLACKLIST || service == CC::RESIGN_GAME_PATH) {
    SvcPlayerGames::Refresh();
    SvcPlayerFriendsStats::Refresh();
    return SvcPlayerStats::Refresh();
  }
  // A reward is accepted as its popup shows it: the purse tells of it.
  if (service == CC::ACCEPT_REWARD) {
    SvcReward::Refresh();
    return SvcPlayerInventory::Refresh();
  }
  if (service == CC::CHAT_LOCK) {
    if (auto* chat = ServiceRepository::TryGetService<ChatRoomService>()) chat->Invalidate();
  }
}

/// An account's operation that the server made goes on as its answer would have.
void Follow(const ActNews& news) {
  if (!news.result) return;
  if (news.service == CC::UPDATE_PLAYER_PRIVATE_ACCOUNT_PATH) {
    LocalPlayerOrEmpty()->SetIsPrivateAccount(
        news.parameters.Text(CC::PLAYER_IS_PRIVATE_ACCOUNT_PARAMETER_KEY) == ToText(true));
  } else if (news.service == CC::PLAYER_RECOVERY_PATH) {
    SvcPlayerRecovery::Instance().OnRecovered();
  } else if (news.service == CC::PLAYER_DELETE_PATH) {
    AuthService::Registered().LogoutAfterAccountDeletion();
  } else if (news.service == CC::DISCONNECT_PLAYER_PATH &&
             &news.reply_type == &dto::LogoutInfoResponseDto::kSchema) {
    AuthService::Registered().OnDisconnectPlayerSuccess(
        std::static_pointer_cast<dto::LogoutInfoResponseDto>(news.result));
  }
}

}  // namespace

void TellNewsOfOtherActs() {
  SvcNetwork::Instance().TellNewsOfOtherActs([](const ActNews& news) {
    Reload(news.service);
    if (const ActTexts texts = ActTexts::Of(news.service); texts.Told()) {
      ShowActNews(news, texts.Done(), ActTexts::NotMade());
    }
    Follow(news);
  });
}

}  // namespace tavlin
