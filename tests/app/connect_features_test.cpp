/*
 * Sends push messages through SvcNotification in a running App and checks that they reach the
 * daily bonus and the chat room. Push addresses each message to the local player; the effects are
 * read from the request count and from the services themselves.
 */
#include <gmock/gmock.h>

#include "foundation/model/app_context.h"
#include "foundation/services/service_repository.h"
#include "game_board/chat/chat_room_service.h"
#include "home/rewards/svc_daily_bonus.h"
#include "shell/push/svc_notification.h"
#include "shell/push/tavlin_push_notification.h"
#include "support/app.h"

namespace tavlin::test {
namespace {

constexpr auto kRemainingTime = "/player/dailybonus/remaining_time_ex";
constexpr int kChatBlocked =
    static_cast<int>(TavlinPushNotification::NotificationType::TypeChatBlocked);

/// As the push client hands it to the app root, for the player on the device.
void Push(QVariantMap payload) {
  // Replaces any "u" in the caller's payload. The id is read at the time of the call, so sign in
  // first.
  payload["u"] = AppContext::Instance().LocalUserId();
  SvcNotification::Instance().OnNotificationReceived(
      *TavlinPushNotification::Create(payload, /*isWakeup=*/false));
}

TEST(ConnectFeatures, TheAppRootsPushesReachTheDailyBonusAndTheChat) {
  App app;
  app.SignInAsGuest();
  const SvcDailyBonus& bonus = SvcDailyBonus::Instance();
  const qint64 known = bonus.RemainingTime().Value();
  ASSERT_NE(known, -1);
  const int asked = app.http().Count(kRemainingTime);
  Push({{"t", static_cast<int>(TavlinPushNotification::NotificationType::TypeDailyBonus)}});
  EXPECT_EQ(app.http().Count(kRemainingTime), asked + 1);
  // The time known so far stays visible after the new request has gone out.
  EXPECT_EQ(bonus.RemainingTime().Value(), known);

  const IChatRoom& room = ServiceRepository::GetService<ChatRoomService>()->Data();
  // The block names a different room, so the player's own room must ignore it.
  Push({{"t", kChatBlocked}, {"r", "another room"}, {"b", "3"}});
  EXPECT_FALSE(room.IsBlocked());
  Push({{"t", kChatBlocked}, {"r", room.RoomId()}, {"b", "3"}});
  EXPECT_TRUE(room.IsBlocked());
}

}  // namespace
}  // namespace tavlin::test
