/*
 * Pins the rules that turn scores, ranks, themes and moves into leagues, zones, colours,
 * achievements and rating prompts. Most tests walk a table whose rows hold the inputs followed by
 * the expected result, with rows placed on both sides of a limit. The rating tests differ: they
 * carry state from one simulated launch to the next through the stored preferences, so the order
 * of their steps matters.
 */
#include <gmock/gmock.h>

#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"
#include "leagues_shop/achievements/svc_play_services.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/leagues/tournament_decorator.h"
#include "leagues_shop/ranking/player_instance.h"
#include "leagues_shop/rating/svc_app_rating.h"
#include "protocol/dto/moves.h"
#include "support/foundation.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

using dto::LeagueZoneDto;
using testing::ElementsAre;
using testing::IsEmpty;

// The foundation is built on the sandbox, so the sandbox has to be declared first.
struct LeagueRules : testing::Test {
  Sandbox sandbox;
  Foundation foundation{sandbox};
};

TEST_F(LeagueRules, TheDirectionDecidesTheEndAndTheNextLeagueExists) {
  using enum EndOfLeagueType;
  // Rank 1 makes a champion only when the direction is up; with direction 0 the same rank
  // maintains. The next league stays within what exists: 9 does not rise and 0 does not fall.
  const std::tuple<int, int, int, EndOfLeagueType, int> kCases[] = {
      {4, 0, 1, MAINTAIN, 4},    {4, 1, 1, CHAMPION, 5}, {4, 1, 2, PROMOTION, 5},
      {4, -1, 1, RELEGATION, 3}, {9, 1, 1, CHAMPION, 9}, {0, -1, 30, RELEGATION, 0}};
  for (const auto& [level, direction, rank, type, next] : kCases) {
    EXPECT_EQ(EndTypeOf(direction, rank), type);
    EXPECT_EQ(NextLeague(level, type), next);
  }
}

TEST_F(LeagueRules, TheZoneFollowsTheRankUnlessThePlayerHasNoPoints) {
  using enum LeagueZoneDto;
  Foundation::SignIn();
  const QString me = AppContext::Instance().LocalPlayer()->PublicId;
  // With 50 players and 10 relegated, rank 40 is the last to stay and 41 the first to go down. A
  // score of 0 relegates even rank 1, unless the rules relegate nobody.
  const std::tuple<int, int, int, LeagueZoneDto> kCases[] = {
      {10, 5, 10, PROMOTION},  {11, 5, 10, STAY},      {40, 5, 10, STAY},
      {41, 5, 10, RELEGATION}, {1, 0, 10, RELEGATION}, {1, 0, 0, STAY}};
  for (const auto& [rank, score, relegated, zone] : kCases) {
    const dto::LeagueClientRankingDto ranking{
        .poolRanking = {nullptr,
                        dto::LeagueClientPlayerRankDto{
                            .publicId = me, .rank = rank, .score = score}},
        .rules = dto::LeagueClientRulesDto{
            .maxPlayers = 50, .nbRankPromoted = 10, .nbRankRelegate = relegated}};
    EXPECT_EQ(ComputeTournamentZone(ranking), zone) << rank;
  }
  EXPECT_EQ(ComputeTournamentZone({}), std::nullopt);
}

TEST_F(LeagueRules, LongRanksAndNamesAreCut) {
  EXPECT_EQ(RankHelper::TruncateRank(999), "999");
  EXPECT_EQ(RankHelper::TruncateRank(1000), "999+");
  const auto cut = Leagues_MainView_PlayerInstance::TruncateName;
  EXPECT_EQ(cut("123456789012345"), "123456789012345");
  EXPECT_EQ(cut("1234567890123456"), "123456789012345...");
  // The emoji takes two UTF-16 units, which makes 16 in all. A cut after 15 would split the pair,
  // so the whole character goes and 14 remain.
  EXPECT_EQ(cut("12345678901234\U0001F600"), "12345678901234...");
}

TEST_F(LeagueRules, AThemesColoursAreAbsentUnlessWellFormed) {
  const auto status = [](const QString& config) {
    return dto::LeagueClientPlayerStatusDto{.theme =
                                                dto::LeagueClientLeagueTheme{.config = config}};
  };
  // Eight digits carry alpha last, so 80 gives 128, whereas QColor's own parser expects it first.
  // A colour name such as "teal" is refused although Qt knows it.
  const std::pair<QString, std::optional<QColor>> kCases[] = {
      {R"({"bg_main": "#FF000080"})", QColor(255, 0, 0, 128)},
      {R"({"bg_main": "0x00FF00"})", QColor(0, 255, 0)},
      {R"({"bg_main": "teal"})", {}},
      {R"({"bg_main": 7})", {}},
      {"{broken", {}},
      {{}, {}}};
  for (const auto& [config, color] : kCases) {
    EXPECT_EQ(TournamentThemeDecorator(status(config).theme).GetBgMainColor(), color) << config;
    // The tournament decorator replaces an absent background with white, while the theme decorator
    // reports it as absent.
    EXPECT_EQ(TournamentDecorator(status(config)).GetBgMainColor(), color.value_or(Qt::white));
  }
  // None of the malformed or empty configurations above logs a missing entry; a well-formed object
  // without the key does.
  EXPECT_FALSE(sandbox.Logged("There is no entry"));
  EXPECT_FALSE(TournamentDecorator(status("{}")).GetTextMainColor());
  EXPECT_TRUE(sandbox.Logged("There is no entry for key : text_main"));
}

struct RecordedAchievements : SvcPlayServices {
  // Keeps what follows the first dot of the id, so the expectations are written without the
  // prefix.
  void UnlockAchievement(const QString& id) override { earned << id.section('.', 1); }
  QStringList Take() { return std::exchange(earned, {}); }
  QStringList earned;
};

TEST(Achievements, AreEarnedByWinsBetsAndWords) {
  const Sandbox sandbox;
  RecordedAchievements rules;
  // A tie counts as a victory, a lead of 20 is a big win, and an opponent left at 0 adds the
  // perfect win.
  const std::tuple<int, int, QStringList> kGames[] = {
      {150, 150, {"victory"}},
      {140, 120, {"victory", "big_win"}},
      {40, 0, {"victory", "big_win", "perfect_win"}},
      {100, 101, {}}};
  for (const auto& [mine, theirs, earned] : kGames) {
    rules.EndOfGame(mine, theirs);
    EXPECT_EQ(rules.Take(), earned);
  }
  for (const char* bet : {"", "bet1", "bet2", "bet3"}) rules.Bet(bet);
  EXPECT_THAT(rules.Take(), ElementsAre("mid_bet", "high_bet"));

  // The row has letters at 0 to 3 and 5 to 8. The B placed at 4 joins them into one run of nine,
  // which earns each of the length achievements from 4 to 8 at once.
  dto::OldGameState before;
  for (const int x : {0, 1, 2, 3, 5, 6, 7, 8})
    before.board.push_back(dto::BoardLetterDto{"A", x, 8});
  const dto::PlayWord2ResponseDto move{
      .oldState = before,
      .newState = dto::NewGameState{.player2 = dto::PlayerScoreDto{.star = 7}},
      .delta = dto::DeltaGameState{.pendingLetters = {dto::LetterDto{"B", 4, 8}},
                                   .stolenLetters = {dto::LetterDto{}},
                                   .events = {dto::VortexActivatedDto{}, dto::StarActivatedDto{}}},
      .info = dto::GameInfo{.playerIndex = 1}};
  // GamePlayed alone unlocks nothing for this move; the achievements come from
  // ComputeAchievements.
  rules.GamePlayed(move);
  EXPECT_THAT(rules.Take(), IsEmpty());
  rules.ComputeAchievements(move);
  EXPECT_THAT(rules.Take(), ElementsAre("thief", "first_word", "letters4", "letters5", "letters6",
                                        "letters7", "letters8", "vortex", "stars3", "stars6"));
}

struct Rating : LeagueRules {
  // The version is set before the relaunch and Init. The text returned is read back from the
  // preferences, so it shows what was stored and not what the service holds in memory.
  QString Launch(const QString& version) {
    foundation.device().app_version = version;
    foundation.Relaunch();
    SvcAppRating::Instance().Init();
    return AppRatingData::LoadFromUserPrefs().ToString().section(" - ", 1);
  }
};

TEST_F(Rating, AsksAgainForANewVersionUnlessToldNever) {
  Launch("1");
  SvcAppRating::Instance().Progress();
  EXPECT_EQ(Launch("1"), "Version : 1, Status : NEED_TO_RATE, Progression : 1");
  SvcAppRating::Instance().Rate();
  // Progress made after rating does not count: the next launch still reads 0.
  SvcAppRating::Instance().Progress();
  EXPECT_EQ(Launch("1"), "Version : 1, Status : HAS_RATED, Progression : 0");
  EXPECT_FALSE(SvcAppRating::Instance().NeedToSuggestRating());
  EXPECT_EQ(Launch("2"), "Version : 2, Status : NEED_TO_RATE_UPDATE, Progression : 0");
  EXPECT_TRUE(SvcAppRating::Instance().NeedToSuggestRating());
  SvcAppRating::Instance().DontRemindRating();
  EXPECT_EQ(Launch("3"), "Version : 3, Status : NEVER_REMIND_ME, Progression : 0");

  auto& store = UserPreferenceService::Registered();
  const QByteArray blob = *store.LoadBinaryValue(AppRatingData::RATING_PREFERENCE_KEY);
  // The stored form is compared byte for byte, as a change to it would affect values already
  // saved. Cutting 2 of the 11 bytes makes it unreadable, and the rating starts over from its
  // default, losing even the choice never to be reminded.
  EXPECT_EQ(blob.toHex(), "0100000001013302000000");
  store.SaveValue(AppRatingData::RATING_PREFERENCE_KEY, blob.chopped(2));
  EXPECT_EQ(Launch("3"), "Version : 3, Status : NEED_TO_RATE, Progression : 0");
}

}  // namespace
}  // namespace tavlin::test
