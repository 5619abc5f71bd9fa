/*
 * Follows a player's league from login through the end of a tournament to its rewards, against a
 * fake network. Each test replaces the reply for the status or the ranking, lets the service load
 * it, steps the sandbox and reads the resulting state. Part of that state is static or kept in the
 * preferences, so the steps inside a test build on one another and cannot be reordered freely.
 */
#include "leagues_shop/leagues/svc_leagues.h"

#include <gmock/gmock.h>

#include "foundation/model/app_context.h"
#include "leagues_shop/leagues/svc_league_history.h"
#include "protocol/pruvel_helper.h"
#include "server_client/player_data/login_source.h"
#include "support/fake_network_shell.h"
#include "support/foundation.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

using Status = dto::LeagueClientPlayerStatusDto;
using enum dto::LeagueClientStatusDto;

constexpr auto kStatus = "/league/player/status";
constexpr auto kRanking = "/league/ranking";

struct Leagues : testing::Test {
  Leagues() {
    FakeNetworkShell::Install();
    Foundation::SignIn();
    leagues.Init(login);
    // An empty status is in place before the login is reported, so that a request following from
    // the login finds an answer.
    Answer(kStatus, Status{});
    login.OnLoginSuccess(*AppContext::Instance().LocalPlayer());
    sandbox.Step(2);
  }

  void Answer(const char* path, const auto& reply) {
    foundation.http().Handle(path, HttpReply(PruvelHelper::serialize(reply)));
  }

  void Receive(const Status& status) {
    Answer(kStatus, status);
    leagues.LoadData();
    sandbox.Step(2);
  }

  // The pool holds the local player alone. With 10 promoted out of 50, a rank up to 10 lies in the
  // promotion zone.
  void FetchRanking(qint64 id, qint64 remaining, int rank,
                    dto::LeagueClientStatusDto status = NOT_FINISHED) {
    const QString me = AppContext::Instance().LocalPlayer()->PublicId;
    Answer(kRanking,
           dto::LeagueClientRankingDto{
               .leagueId = id,
               .poolRanking = {dto::LeagueClientPlayerRankDto{.publicId = me, .rank = rank}},
               .status = status,
               .remainingTime = remaining,
               .rules = dto::LeagueClientRulesDto{.maxPlayers = 50, .nbRankPromoted = 10}});
    SvcLeagueHistory::Instance().GetLeagueRankingInfoNowOrLater(id, {}, {});
    sandbox.Step(2);
  }

  Sandbox sandbox;
  Foundation foundation{sandbox};
  ILoginSource login;
  SvcLeagues& leagues = SvcLeagues::Instance();
};

TEST_F(Leagues, RaisesTheTopScoresAlertOnlyOnEnteringTheTable) {
  // The table ends at rank 10, and rank 0 counts as being outside it. Moving from 10 to 3 is
  // silent, returning from 0 to 1 alerts again, and so does rank 1 in league 6, although the rank
  // is unchanged.
  const std::tuple<int, int, bool> kSteps[] = {{5, 11, false}, {5, 10, true}, {5, 3, false},
                                               {5, 0, false},  {5, 1, true},  {6, 1, true}};
  for (const auto& [league, rank, alert] : kSteps) {
    Receive({.currentLeagueId = league, .topScoresRank = rank});
    EXPECT_EQ(SvcLeagues::RankedInTopScoresAlertVisible(), alert) << league << " " << rank;
    // Cleared by hand, so that the next row sees only an alert raised by its own status.
    SvcLeagues::RankedInTopScoresAlertVisible.Set(false);
  }
}

TEST_F(Leagues, WelcomesOnlyToANewerTournament) {
  for (const auto& [id, welcome] :
       {std::pair(5, true), {5, false}, {4, false}, {5, false}, {6, true}}) {
    Receive({.currentLeagueId = id, .tournamentType = dto::TournamentTypeDto::CUP});
    EXPECT_EQ(leagues.CheckCupStart(), welcome) << id;
  }
  EXPECT_EQ(UserPreferenceService::Registered().LoadValue("tournamentType"), "CUP");
}

TEST_F(Leagues, ReloadsOnceWhenTheTournamentEndsAndWhenItsResultIsDue) {
  Receive({.currentLeagueId = 5, .remainingTime = 3000});
  EXPECT_TRUE(leagues.EndDateTournament().isValid());
  // This passes the end of the tournament, whose remaining time was 3000. Requests are counted
  // only from here on.
  sandbox.Advance(4, 0.5);

  foundation.http().ClearRequests();
  dto::LeagueClientFinishedDto finished{.poolRank = dto::LeagueClientPlayerRankDto{.rank = 2},
                                        .remainingRewardTime = 5000,
                                        .level = 3,
                                        .nextLevel = 4};
  Answer(kStatus, Status{.finishedDto = finished});
  // Several frames pass with the tournament over, and the count below shows that they cause one
  // reload, not one each.
  for (int frame = 0; frame < 5; ++frame, sandbox.Step())
    EXPECT_FALSE(leagues.EndDateTournament().isValid());
  EXPECT_EQ(foundation.http().Count(kStatus), 1);
  EXPECT_TRUE(leagues.WaitRewards());
  EXPECT_FALSE(SvcLeagues::HasRewardsToShow());

  finished.status = FINISHED_AND_REWARDABLE;
  // The reply was serialized when it was set, so the changed status has to be handed over again.
  Answer(kStatus, Status{.finishedDto = finished});
  // The wait of 5000 for the result runs out here, which brings the second request without any
  // call from the test.
  sandbox.Advance(8, 0.5);
  EXPECT_EQ(foundation.http().Count(kStatus), 2);
  EXPECT_FALSE(leagues.WaitRewards());
  EXPECT_TRUE(SvcLeagues::HasRewardsToShow());
  // Going from level 3 to level 4 gives the direction 1.
  EXPECT_EQ(SvcLeagues::REWARDS_DIRECTION(), 1);
  EXPECT_FALSE(leagues.CheckEndOfLeague()) << "the statistics are not loaded";

  // Logging out clears the pending rewards and the level, but the id of the last tournament
  // survives.
  login.OnLogoutSuccess();
  EXPECT_FALSE(SvcLeagues::HasRewardsToShow());
  EXPECT_EQ(SvcLeagues::LastTournamentId(), 5);
  EXPECT_EQ(leagues.LevelLabelKey(), "Txt.League.Level.None");
}

// Asking settles a finished tournament, and only the answer tells its result.
TEST_F(Leagues, AsksAgainAfterAFailureWithTheSameKeyAndAfterAnAnswerWithANewOne) {
  foundation.http().ClearRequests();
  foundation.http().Script(kStatus, HttpFailure(HttpState::kTimedOut));
  leagues.LoadData();
  sandbox.Step(2);
  sandbox.Advance(60, 0.5);
  leagues.LoadData();
  sandbox.Step(2);
  const auto sent = foundation.http().Requests(kStatus);
  // Two calls to LoadData lead to three requests; the one in the middle is the retry after the
  // timeout and repeats its key.
  ASSERT_EQ(sent.size(), 3);
  EXPECT_FALSE(sent[0].Param("requestKey").isEmpty());
  EXPECT_EQ(sent[1].Param("requestKey"), sent[0].Param("requestKey"));
  EXPECT_NE(sent[2].Param("requestKey"), sent[1].Param("requestKey"));
}

TEST_F(Leagues, TakesItsRankFromALaterRankingOfTheSameLeagueOnly) {
  Receive({.currentLeagueId = 5, .remainingTime = 9000, .poolRank = 20});
  // Ignored, because its remaining time of 9000 is no later than the status already held; the next
  // one belongs to another league.
  FetchRanking(5, 9000, 1);
  FetchRanking(6, 10, 2);
  EXPECT_EQ(leagues.Data()->poolRank, 20);
  FetchRanking(5, 10, 3, FINISHED_AND_REWARDABLE);
  // Never reaches the network: the ranking before it was final and is reused, so the rank stays 3
  // and three requests are counted for four calls.
  FetchRanking(5, 5, 4);
  EXPECT_EQ(leagues.Data()->poolRank, 3);
  EXPECT_EQ(leagues.Data()->leagueZone, dto::LeagueZoneDto::PROMOTION);
  EXPECT_EQ(foundation.http().Count(kRanking), 3) << "a final ranking is kept";
}

TEST_F(Leagues, ReadsADamagedValueAsItsDefault) {
  auto& store = UserPreferenceService::Registered();
  // Text that is no number reads as 0, and bytes that hold no theme read as no theme.
  store.SaveValue("rewardsRankKey", "first");
  EXPECT_EQ(SvcLeagues::RewardsRank(), 0);
  store.SaveValue("rewardsTheme", QByteArray("not a theme"));
  EXPECT_FALSE(SvcLeagues::RewardsTheme());
}

}  // namespace
}  // namespace tavlin::test
