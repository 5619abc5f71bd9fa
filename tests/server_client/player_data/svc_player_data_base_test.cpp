/*
 * Follows player data through its life: login loads it, expiry or a local edit reloads it, a
 * failure schedules a retry and logout clears it. Tests choose the reply with Serve or Refuse, let
 * time pass with Step or Wait, then compare the noted events and the number of requests. Data kept
 * per key is covered at the end; it is loaded on request rather than at login.
 */
#include "server_client/data_services_fixture.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/additional_dto_with_key.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "server_client/player_data/svc_player_stats.h"

namespace tavlin::test {
namespace {

using Inventory = dto::UserInventoryResponseDto;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kPath = "/player/inventory";

/// The inventory stands for every login-bound service.
struct DataService : DataServicesTest {
  // The reply must be in place before a login, which loads at once; its 5 coins are the value
  // later checks rely on.
  DataService() { Serve(kPath, Inventory{.coinsCount = 5}); }

  void NoteEvents() {
    NoteEvent(service.OnPlayerDataCleared, "cleared");
    NoteEvent(service.OnPlayerDataUpdating, "updating");
    NoteEvent(service.OnPlayerDataUpdated, "updated");
    NoteEvent(service.onPlayerDataFailed, "failed");
    NoteEvent(service.OnPlayerDataChanged, "changed");
  }

  SvcPlayerInventory& service = SvcPlayerInventory::Instance();
};

TEST_F(DataService, LoadsAtLoginAndAgainOnceExpiredUntilLogout) {
  // Init and login are separate here so that the events of the very first load can be noted; LogIn
  // would have finished that load already.
  service.Init(auth);
  NoteEvents();
  auth.OnLoginSuccess(*Player::CreateEmpty());
  Wait(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("cleared", "updating", "updated"));
  EXPECT_TRUE(service.IsAvailable());
  EXPECT_EQ(shell->banner_checks, 1);

  // The reply stays valid for 120 more and expires with the next 1, which sends the second
  // request.
  Wait(120);
  EXPECT_EQ(http.Count(), 1);
  Wait(1);
  EXPECT_EQ(http.Count(), 2);

  auth.OnLogoutSuccess();
  // The wait outlasts another expiry, yet nothing is loaded. "updating" belongs to the reload sent
  // just before logout; its reply raises no "updated".
  Wait(200);
  EXPECT_THAT(TakeCalls(), ElementsAre("updating", "cleared"));
  EXPECT_FALSE(service.Data());
  EXPECT_FALSE(service.IsAvailable());
}

TEST_F(DataService, ALocalEditIsAnnouncedAndThenReplacedByTheServersCopy) {
  service.SetCoinsCount(9);
  EXPECT_TRUE(Logged("try to set data to inexistant inventory"));

  LogIn<SvcPlayerInventory>();
  NoteEvents();
  // Coins already stand at 5, and the two edits yield one "changed" between them. The reload that
  // follows brings the server's copy, which has no jokers.
  service.SetCoinsCount(5);
  service.SetJokerCount(2);
  EXPECT_EQ(service.JokerCount(), 2);
  Wait(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("changed", "updating", "updated"));
  EXPECT_EQ(service.JokerCount(), 0);
}

TEST_F(DataService, AFailureKeepsTheOldReplyAndIsRetriedOnceAfterTheDelay) {
  Configure({{"retry.min", "20"}, {"retry.max", "25"}, {"inventory.refresh.rate.notif", "10"}});
  LogIn<SvcPlayerInventory>();
  Refuse(kPath, "UK0000");
  // Two failures in a row must still lead to a single retry.
  for (int failure = 0; failure < 2; ++failure) {
    service.LoadData();
    Step();
  }
  EXPECT_FALSE(service.IsAvailable());
  EXPECT_EQ(service.CoinsCount(), 5);

  Serve(kPath, Inventory{.coinsCount = 6});
  http.ClearRequests();
  // A wait of 19 stays below the minimum delay of 20, and 19 + 8 = 27 passes the maximum of 25, so
  // the retry falls in the second wait wherever the delay lands.
  Wait(19);
  EXPECT_EQ(http.Count(), 0);
  Wait(8);
  EXPECT_EQ(http.Count(), 1);
  EXPECT_EQ(service.CoinsCount(), 6);
}

TEST_F(DataService, AParkedRequestIsSentAgainOnlyOnDemand) {
  http.Script(kPath, HttpFailure());
  LogIn<SvcPlayerInventory>();
  // The wait is longer than the expiry time, but a parked request stays active and is not repeated
  // until LoadData asks for it.
  Wait(200);
  EXPECT_TRUE(service.HasActiveRequest());
  EXPECT_EQ(http.Count(), 1);
  service.LoadData();
  Step();
  EXPECT_TRUE(service.IsAvailable());
}

TEST_F(DataService, WaitersShareALoadAndAreEachAnsweredOnce) {
  LogIn<SvcPlayerInventory>();
  service.GetDataNowOrLater(Note("cached"), Note("failed"));
  EXPECT_THAT(TakeCalls(), ElementsAre("cached"));

  Refuse(kPath, "UK0000");
  // Both callers force a refresh but share one request, so the total is 2 including the one from
  // login.
  service.GetDataNowOrLater(Note("a"), Note("a failed"), /*forceRefresh=*/true);
  service.GetDataNowOrLater(Note("b"), Note("b failed"), /*forceRefresh=*/true);
  Step();
  EXPECT_EQ(http.Count(), 2);

  Serve(kPath, Inventory{});
  // This waiter is neither answered nor failed by the logout. It stays queued and gets its single
  // answer from the load of the next login.
  service.GetDataNowOrLater(Note("c"), Note("c failed"));
  auth.OnLogoutSuccess();
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a failed", "b failed"));

  auth.OnLoginSuccess(*Player::CreateEmpty());
  Wait(200);
  EXPECT_THAT(TakeCalls(), ElementsAre("c"));
}

TEST_F(DataService, WaitersWhoJoinAReloadInTheBackgroundHoldTheSpinnerUntilItEnds) {
  constexpr auto kStats = "/player/stats/user";
  Serve(kStats, dto::UserStatsResponseDto{});
  SvcPlayerStats& stats = LogIn<SvcPlayerStats>();
  const auto joinAReload = [&] {
    // Holding the reply keeps the reload pending, so both waiters join it instead of starting
    // their own. The first to join brings up the spinner, the second adds no other.
    http.Hold(kStats);
    stats.LoadData();
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "a reload of its own shows nothing";
    stats.GetDataNowOrLater(Note("a"), Note("a failed"), /*forceRefresh=*/true);
    stats.GetDataNowOrLater(Note("b"), Note("b failed"), /*forceRefresh=*/true);
    EXPECT_THAT(TakeCalls(), ElementsAre("spin SvcPlayerStats"));
    http.Release(kStats);
  };

  joinAReload();
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("stop SvcPlayerStats", "a", "b"));

  // Logout ends the spinner at once, while the waiters hear nothing, not even a failure.
  joinAReload();
  auth.OnLogoutSuccess();
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("stop SvcPlayerStats"));
}

TEST_F(DataService, AdFreeTimeCountsDownAndReloadsOnlyWhenItEndsTheFlag) {
  // Ads are also stopped while no inventory is loaded.
  EXPECT_TRUE(service.StopAds());
  NoteEvent(service.OnPlayerDataChanged, "changed");
  LogIn<SvcPlayerInventory>();

  // With 3 left, ads are still stopped after 2 and return after 3, whatever the flag says. Only
  // when the flag was set does the end of the countdown announce a change.
  for (const bool flag : {false, true}) {
    Serve(kPath, Inventory{.stopAds = flag, .stopAdsUntil = 3});
    service.LoadData();
    Step();
    Wait(2);
    EXPECT_TRUE(service.StopAds());
    Wait(1);
    EXPECT_FALSE(service.StopAds());
    EXPECT_EQ(TakeCalls().size(), flag ? 1 : 0);
  }
}

// The key does not enter the request, so every key receives the same inventory, and a reply
// without coins is not cached.
struct KeyedInventories : AdditionalDtoWithKey<qint64, Inventory> {
  RequestPtr CreateRequest(const qint64&, OnSuccess<Inventory> onReady,
                           OnServiceError onFailed) override {
    return SvcNetworkServices::GetUserInventory(onReady, onFailed);
  }
  bool IsCacheable(const Inventory& reply) const override { return reply.coinsCount > 0; }
};

TEST_F(DataService, KeyedRepliesAnswerTheLastCallerAndAreCachedUntilCleared) {
  KeyedInventories keyed;
  // A second call for the same key takes the place of the first, whose callback never runs.
  keyed.GetDataNowOrLater(1, Note("replaced"));
  keyed.GetDataNowOrLater(1, Note("loaded"));
  Step();
  keyed.GetDataNowOrLater(1, Note("cached"));
  EXPECT_THAT(TakeCalls(), ElementsAre("loaded", "cached"));

  keyed.GetDataNowOrLater(2, Note("cancelled"));
  // Clear drops both the pending caller of key 2 and the cached reply of key 1, which therefore
  // has to be requested again.
  keyed.Clear();
  Serve(kPath, Inventory{});
  keyed.GetDataNowOrLater(1, Note("not cacheable"));
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Step();
  Refuse(kPath, "UK0000");
  // The reply without coins was not kept, so this call goes to the server and meets the refusal.
  keyed.GetDataNowOrLater(1, Note("cached"), Note("failed"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("not cacheable", "failed"));
}

}  // namespace
}  // namespace tavlin::test
