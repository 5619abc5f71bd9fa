/*
 * Checks how the running app copes with what the server does unasked: a push that brings an
 * invitation, and maintenance that refuses requests for a while.
 */
#include <gmock/gmock.h>

#include "server_client/player_data/svc_player_games.h"
#include "support/home_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

constexpr auto kGameList = "/game/list";

TEST(Interruptions, APushFromTheServerBringsAnInvitationIntoTheList) {
  App app;
  ArriveHome(app);
  const qint64 game = RemotePlayer(app, "Ada").Invite();
  EXPECT_TRUE(app.AdvanceUntil([&] { return SvcPlayerGames::Instance().ContainsGame(game); }, 2));
  EXPECT_TRUE(app.Logged("OnRemoteNotificationReceived: [InvitePushNotification]"));
}

TEST(Interruptions, MaintenanceDuringPlayOffersToRetryUntilItIsOver) {
  App app;
  ArriveHome(app);
  app.http().ClearRequests();
  app.http().Script(kGameList, HttpReply({}, 503));
  app.http().Script(kGameList, HttpReply({}, 503));
  SvcPlayerGames::Refresh();
  // The two scripted 503 replies meet the refresh and the first retry, so the popup opens twice.
  // The second retry is the third request and succeeds.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    app.WaitForPopup("popup503");
    app.Advance(1);
    app.Screenshot("maintenance_retry");
    EXPECT_EQ(app.http().Count(kGameList), attempt);
    app.Click("retry");
  }
  app.Settle();
  EXPECT_EQ(app.http().Count(kGameList), 3);
  EXPECT_EQ(app.PopupKey(), "");
}

}  // namespace
}  // namespace tavlin::test
