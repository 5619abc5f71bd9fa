/*
 * Starts servers in named prepared states and checks what a player who signs up there meets:
 * lists, bets, purses, languages and leagues. A test first calls Begin, which replaces the server
 * and fills player_, and then asks through the typed helpers of ServerTest. Time moves only when a
 * test moves the fixture's clock, which is how bets run out and tournaments end. Some answers are
 * news given once, so the order of requests matters.
 */
#include "local_server/scenarios/scenarios.h"

#include "local_server/server_fixture.h"
#include "protocol/dto/chat.h"
#include "protocol/dto/game_configs.h"
#include "protocol/dto/leagues.h"
#include "protocol/dto/statistics.h"

namespace tavlin::test {
namespace {

using testing::SizeIs;

class Scenarios : public ServerTest {
 protected:
  // Takes one name or several joined by commas. The state is there for whoever signs up
  // afterwards, and a later call in the same test starts over with a new server and player.
  void Begin(const char* scenario) {
    Start({.scenario = scenario});
    player_ = SignUp();
  }

  // Not a plain read: a finished result or a change of level is in the first answer and gone from
  // the next, so keep the returned value if it is needed again.
  dto::LeagueClientPlayerStatusDto League() {
    return Ask<dto::LeagueClientPlayerStatusDto>(player_, "/league/player/status");
  }

  Account player_;
};

TEST_F(Scenarios, AllApplyToEveryNewPlayer) {
  for (const server::Scenario& scenario : server::Scenarios()) {
    SCOPED_TRACE(scenario.name);
    Begin(scenario.name);
    // A second sign-up on the same server, to show that the state is not used up by the first
    // player.
    player_ = SignUp();
    for (const char* path : {"/game/list", "/game/conf", "/league/player/status"}) {
      EXPECT_EQ(Error(player_, path), "");
    }
  }
  // One unknown name spoils the whole list. It comes last, as no server can be counted on once
  // Begin has thrown.
  EXPECT_THROW(Begin("cup,nonsense"), std::invalid_argument);
}

TEST_F(Scenarios, TheFullListHasEveryKindOfRow) {
  Begin("full-list");
  const auto list = List(player_);
  EXPECT_THAT(list.theirMoves, SizeIs(2));
  ASSERT_THAT(list.yourMoves, SizeIs(7));
  EXPECT_TRUE(list.yourMoves[1]->haveToBet);
  EXPECT_EQ(list.yourMoves[2]->yourStatus, dto::PlayerGameStatusDto::WINNER);
  EXPECT_EQ(list.yourMoves[3]->yourStatus, dto::PlayerGameStatusDto::LOOSER);
}

// Every run of two letters or more along a row or a column.
std::vector<std::string> WordsOn(const server::Board& board) {
  std::vector<std::string> words;
  for (const bool across : {true, false}) {
    for (int line = 0; line < server::Board::kSize; ++line) {
      std::string run;
      // Goes one step past the edge, where the letter reads as '\0', so that a run touching the
      // edge is closed like any other.
      for (int along = 0; along <= server::Board::kSize; ++along) {
        const char letter = along == server::Board::kSize ? '\0'
                            : across                      ? board.LetterAt(along, line)
                                                          : board.LetterAt(line, along);
        if (letter != '\0') {
          run += letter;
          continue;
        }
        // A single letter is no word in this direction: "CAT" along a row also gives three runs of
        // one letter in its columns.
        if (run.size() > 1) words.push_back(run);
        run.clear();
      }
    }
  }
  return words;
}

// A prepared state stages its games in the language of the player who meets it: the games take
// its dictionary, their words are words of it, and their chat is written in it.
TEST_F(Scenarios, StagedGamesAreInThePlayersLanguage) {
  // The fields are the Accept-Language header, the locale expected and the first chat message. An
  // empty language sends no header and ends in en_US.
  const std::tuple<QByteArray, std::string, QString> kLanguages[]{
      {"", "en_US", "Hello again!"},         {"fr-FR", "fr_FR", "Re-bonjour\u00a0!"},
      {"it-IT", "it_IT", "Ciao di nuovo!"},  {"es-ES", "es_ES", "¡Hola de nuevo!"},
      {"de-DE", "de_DE", "Hallo noch mal!"}, {"pt-BR", "pt_BR", "Olá de novo!"}};
  for (const auto& [language, locale, greeting] : kLanguages) {
    SCOPED_TRACE(locale);
    // Set before Begin, because the sign-up inside it must already carry the header. Call names
    // en_US as the locale in all cases, so the header has to be what decides.
    language_ = language;
    Begin("full-list,match-point");
    const auto list = List(player_);
    int words = 0;
    for (const auto* games : {&list.yourMoves, &list.theirMoves}) {
      for (const auto& listed : *games) {
        const LoadedGame game = Load(player_, listed->id);
        EXPECT_EQ(game.info->locale.toStdString(), locale) << listed->opponentName.toStdString();
        for (const std::string& word : WordsOn(PositionOf(game).board)) {
          ++words;
          EXPECT_TRUE(server::WordList::For(locale).Contains(word)) << word;
        }
      }
    }
    // Guards against boards without words, on which the loop above would pass without checking
    // anything.
    EXPECT_GT(words, 10);
    const QString room = Load(player_, List(player_).yourMoves.at(0)->id).info->roomId;
    const auto chat = Ask<dto::ChatMessageListResponseDto>(
        player_, "/chat/messages2", {{"roomId", room}, {"lastMessageId", 0}});
    ASSERT_THAT(chat.messages, SizeIs(2));
    EXPECT_EQ(chat.messages[0]->content, greeting);
  }
}

TEST_F(Scenarios, ANewLevelUnlocksABetAndFreeHelp) {
  Begin("match-point,level-up");
  const auto won = Play(player_, List(player_).yourMoves.at(0)->id);
  EXPECT_EQ(won.playerLevel, 2);
  const auto unlocked = won.delta->events.Find<dto::GameFinishedDto>().OrEmpty().unlockBet;
  ASSERT_TRUE(unlocked);

  // Read before the first load of the unlocked game, because that load pays the bet. The hint
  // afterwards leaves the jokers at their starting number, which shows that it was free.
  const int coins = Purse(player_).coinsCount;
  EXPECT_TRUE(Load(player_, unlocked->gameId).postPlayAction.Find<dto::FreeHintAction>());
  EXPECT_EQ(Purse(player_).coinsCount, coins - unlocked->bet);
  EXPECT_EQ(
      Ask<dto::UseHintResponseDto>(player_, "/play/hint", Turn(player_, unlocked->gameId)).jokers,
      kStartingJokers);
}

TEST_F(Scenarios, AnEmptyPurseStartsNoPaidGame) {
  Begin("empty-purse");
  EXPECT_EQ(Error(player_, "/game/new/bet_and_win"), "GA0003");
  EXPECT_THAT(List(player_).yourMoves, SizeIs(0));
  // The tutorial costs nothing, so it provides a game in which to ask for a hint that the purse
  // cannot pay.
  EXPECT_EQ(Error(player_, "/play/hint", Turn(player_, Create(player_, "tutorial"))), "GA0001");
}

TEST_F(Scenarios, ASpecialBetRunsOutAndAnotherFollows) {
  // Returns the first bet that is not a standard one, or an empty reference, which the checks
  // below read as no special bet running.
  const auto special = [&] {
    for (const auto& bet : Ask<dto::GameConfigsDto>(player_, "/game/conf").betConfs) {
      if (bet->type != dto::BetTypeDto::STANDARD_BET) return bet;
    }
    return dto::Ref<dto::BetConfDto>();
  };
  Begin("flash-bet");
  const auto flash = special();
  ASSERT_TRUE(flash);
  EXPECT_EQ(Error(player_, "/game/new/bet_and_win", {{"betId", flash->id}}), "");
  // Waits exactly the stated duration: at that very second the bet is already over, and its id,
  // accepted before, is refused.
  Wait(static_cast<int>(flash->durationInSec));
  EXPECT_FALSE(special());
  EXPECT_EQ(Error(player_, "/game/new/bet_and_win", {{"betId", flash->id}}), "ID1008");
  Wait(kDay);
  EXPECT_EQ(special().OrEmpty().type, dto::BetTypeDto::PRO_BET);
}

TEST_F(Scenarios, ALeagueResultIsPaidAndSentOnce) {
  // The number is the level that the player goes on to. Staying gives 3, so promotion leads to 4
  // and relegation to 2.
  const std::pair<const char*, int> kResults[] = {{"league-champion", 4},
                                                  {"league-promotion", 4},
                                                  {"league-maintain", 3},
                                                  {"league-relegation", 2},
                                                  {"cup-won", 3}};
  for (const auto& [scenario, level] : kResults) {
    SCOPED_TRACE(scenario);
    Begin(scenario);
    const auto result = League().finishedDto;
    ASSERT_TRUE(result && result->poolRank);
    EXPECT_EQ(result->nextLevel, level);
    // The result was in the first answer, which is why it was saved above; a second one would mean
    // paying twice.
    EXPECT_FALSE(League().finishedDto);
    EXPECT_EQ(League().level, level);
    // Two rewards add up here, one for the place in the pool and one for the top scores.
    EXPECT_EQ(Purse(player_).coinsCount,
              kStartingCoins + result->poolReward->nbCoins + result->topScoresReward->nbCoins);
    EXPECT_EQ(Purse(player_).jokerCount,
              kStartingJokers + result->poolReward->nbJoker + result->topScoresReward->nbJoker);
    const auto stats = Ask<dto::UserStatsResponseDto>(player_, "/player/stats/user");
    // Only first place earns a trophy, and it counts either as a league cup or as a cup badge, so
    // the sum is 1 or 0.
    EXPECT_EQ(stats.leagueCups.size() + stats.cupBadges.size(),
              result->poolRank->rank == 1 ? 1U : 0U);
  }
  Begin("league-absence");
  EXPECT_EQ(League().levelEvolve.OrEmpty().nextLevel, 2);
  EXPECT_FALSE(League().levelEvolve);
}

TEST_F(Scenarios, GamesScoreInTheLeagueAndTheFourthTournamentIsACup) {
  Begin("match-point");
  const int score = Play(player_, List(player_).yourMoves.at(0)->id).newState->player1->score;
  const auto ranking = Ask<dto::LeagueClientRankingDto>(player_, "/league/ranking",
                                                        {{"leagueId", League().currentLeagueId}});
  ASSERT_THAT(ranking.poolRanking, SizeIs(ranking.rules->maxPlayers));
  // poolRank counts from 1 and the list from 0. The league credits the game's score and 30 more.
  EXPECT_EQ(ranking.poolRanking[League().poolRank - 1]->score, score + 30);

  for (int week = 1; week < 4; ++week) {
    EXPECT_FALSE(League().theme);
    // remainingTime is in milliseconds, so it is added to the clock directly; Wait takes seconds.
    now_ms_ += League().remainingTime;
    const auto counting = League();
    EXPECT_EQ(counting.currentLeagueId, 0);
    // Between two tournaments the league id is 0 for 600'000 ms. Waiting those 600 seconds opens
    // the next one, and three rounds of this lead to the fourth.
    ASSERT_EQ(counting.finishedDto.OrEmpty().remainingRewardTime, 600'000);
    Wait(600);
  }
  EXPECT_EQ(League().tournamentType, dto::TournamentTypeDto::CUP);
  EXPECT_TRUE(League().theme.OrEmpty().config.contains("bg_main"));
}

TEST_F(Scenarios, ASpecialBetHasARematchOnlyWhileItRuns) {
  for (const bool expired : {false, true}) {
    Start({.scenario = "happy-hour"});
    const Account ann = SignUp();
    const Account bob = SignUp();
    const Parameters bet{{"betId", Ask<dto::GameConfigsDto>(ann, "/game/conf").betConfs.at(0)->id}};
    const qint64 game = Create(ann, "bet_and_win", bet);
    // Bob's request for the same bet joins the game that Ann has waiting instead of opening
    // another, hence the same id.
    ASSERT_EQ(Create(bob, "bet_and_win", bet), game);
    if (expired) Wait(kDay / 2);
    for (int turn = 0; !Load(ann, game).newState->state->isFinished; ++turn) {
      Play(turn % 2 ? bob : ann, game);
    }
    // Game ids follow one another, so a rematch is found under game + 1. When the bet ran out
    // during the game, no such game exists and the load gives ID1000.
    EXPECT_EQ(Error(ann, "/game/load2", {{"gameId", game + 1}}), expired ? "ID1000" : "");
  }
}

}  // namespace
}  // namespace tavlin::test
