/*
 * Plays games through the server's requests and checks moves, coins, jokers, pushes and limits by
 * what the answers say. A test creates or joins a game, sends turns, moves the time on with Wait,
 * and loads the game again to see the result. What fell due in the meantime, such as the
 * computer's move or a late turn, is looked for in the answers to later requests. Error gives the
 * code of a refusal, and an empty string when the request succeeded.
 */
#include <QTemporaryDir>

#include "local_server/games/match.h"
#include "local_server/rules/turns.h"
#include "local_server/server_fixture.h"
#include "local_server/store/database.h"
#include "local_server/words/spelling.h"
#include "protocol/dto/replay.h"

namespace tavlin::test {
namespace {

using dto::BoardMessageDto;
using dto::PlayWord2ResponseDto;
using testing::ElementsAre;
using testing::IsEmpty;

class Games : public ServerTest {
 protected:
  // The event that ended the game, or an empty one when the answer's delta tells of none.
  static dto::GameFinishedDto End(const LoadedGame& game) {
    return game.delta->events.Find<dto::GameFinishedDto>().OrEmpty();
  }

  /// Ann plays well and Bob badly until the game is over.
  void PlayOut(qint64 game) {
    // Ann must be the one to move. When her move ends the game, || stops there and Bob sends no
    // turn.
    for (bool over = false; !over;) {
      over = Play(ann_, game).newState->state->isFinished ||
             Play(bob_, game, 1).newState->state->isFinished;
    }
  }

  /// One game to its end, in which Ann plays at level 3.
  void PlayAgainstTheComputer(const server::Language& language);

  // Signed up before the body of each test. Tests that call Start with a seed or a folder of their
  // own sign up again after it.
  Account ann_ = SignUp();
  Account bob_ = SignUp();
};

TEST_F(Games, TheComputersChallengeAfterTheTutorialIsPaidWithTheFirstMoveAtTheLatest) {
  const qint64 tutorial = Create(ann_, "tutorial");
  while (!Load(ann_, tutorial).newState->state->isFinished) {
    Play(ann_, tutorial);
    Wait(3);
  }
  // Taken after the tutorial, so that from here on only the challenge can change the purse.
  const int coins = Purse(ann_).coinsCount;

  const qint64 challenge = Create(ann_, "remote_ai");
  const auto listed = List(ann_).yourMoves;
  ASSERT_EQ(listed.size(), 1);
  EXPECT_TRUE(listed.front()->haveToBet);
  EXPECT_EQ(Purse(ann_).coinsCount, coins);

  // A pass is a first move too, so it takes the bet that creating and listing the game left
  // unpaid.
  EXPECT_EQ(
      Error(ann_, "/play/skip2", {{"gameId", challenge}, {"gameVer", listed.front()->version}}),
      "");
  EXPECT_EQ(Purse(ann_).coinsCount, coins - listed.front()->betPrice);
}

TEST_F(Games, AgainstTheComputerAddUpInEveryLanguage) {
  for (const int seed : {1, 2, 3}) {
    Start({.seed = seed});
    ann_ = SignUp();
    for (const server::Language& language : server::Languages()) {
      SCOPED_TRACE(testing::Message() << language.locale << ", seed " << seed);
      PlayAgainstTheComputer(language);
    }
  }
}

// Foretells the outcome of each move from the position before it, with the functions of the rules,
// and compares that with the position the server reports. Ann is player 0 and moves by request;
// the computer is player 1 and moves once three seconds have passed.
void Games::PlayAgainstTheComputer(const server::Language& language) {
  const auto& words = server::WordList::For(language.locale);
  const int coins = Purse(ann_).coinsCount;
  const qint64 id = Create(ann_, "remote_ai", {{"locale", language.locale.data()}});
  LoadedGame game = Load(ann_, id);
  EXPECT_EQ(game.oldState->activePlayer, -1);
  EXPECT_NE(game.info->player1->color, game.info->player2->color);

  // An answer may come without a delta, and then tells of no gain.
  const auto tellsGain = [](const auto& answer) {
    return answer.delta && answer.delta->events.template Find<dto::GainDto>() != nullptr;
  };
  int turns = 0;
  int gainsTold = 0;
  for (; !game.newState->state->isFinished; ++turns) {
    // Makes a game that never finishes fail here instead of looping for ever.
    ASSERT_LT(turns, 200);
    const server::Position before = PositionOf(game);
    const int mover = before.active;
    // The gain may be told in the answer to Ann's own move or in the load that follows, so both
    // are counted. The total must still be one at the end.
    if (mover == 0) gainsTold += tellsGain(Play(ann_, id, 3));
    if (mover == 1) Wait(3);
    game = Load(ann_, id);
    gainsTold += tellsGain(game);
    const server::Position after = PositionOf(game);
    ASSERT_EQ(after.active, 1 - mover);
    ASSERT_EQ(std::ssize(after.rack), server::kRackSize);
    EXPECT_THAT(std::ranges::count_if(after.rack, server::IsVowel), testing::AnyOf(2, 3, 4));

    server::Tiles laid;
    for (const auto& tile : game.delta->pendingLetters) {
      laid.push_back({tile->x, tile->y, tile->character.at(0).toLatin1()});
    }
    // No letters laid means a pass, which must leave the scores alone. The turn is still counted,
    // as continue runs the loop's increment.
    if (laid.empty()) {
      EXPECT_EQ(after.scores, before.scores);
      continue;
    }
    const server::Position expected = AfterMove(before, ScoreMove(before, laid), words, {0});
    EXPECT_EQ(after.board, expected.board);
    EXPECT_EQ(after.scores, expected.scores);
    EXPECT_EQ(after.stars, expected.stars);
    // Both players draw on the same rack: what the mover did not lay stays in front for the other,
    // and new letters follow.
    EXPECT_TRUE(after.rack.starts_with(RackWithout(before.rack, laid).value()));
  }

  const bool won = End(game).winner == 0;
  EXPECT_GE(PositionOf(game).scores[End(game).winner], 30);
  EXPECT_EQ(gainsTold, won ? 1 : 0);
  EXPECT_FALSE(tellsGain(Load(ann_, id)));
  // The stake is 10 coins. A win brings Ann out 10 above where she began, a loss 10 below.
  EXPECT_EQ(Purse(ann_).coinsCount, coins + (won ? 10 : -10));
  const auto replay = Ask<dto::GameReplayResponseDto>(ann_, "/gamereplay/hof/load");
  // The replay has a step for each turn, the computer's and the passes among them.
  EXPECT_EQ(std::ssize(replay.steps), turns);
  EXPECT_THAT(List(ann_).yourMoves, IsEmpty());
}

TEST_F(Games, AWrongWordCostsAJokerOrTheTurn) {
  const qint64 game = Meet(ann_, bob_);
  const Parameters wrong = Turn(ann_, game, Gibberish(ann_, game));
  const auto refused = Ask<PlayWord2ResponseDto>(ann_, "/play/word2", wrong);
  EXPECT_FALSE(refused.valid);
  EXPECT_TRUE(refused.invalidCode == "8" && refused.invalidWord.size() == 2);
  // The refusal raises the version, so the right move below is built afresh rather than from these
  // parameters.
  EXPECT_GT(refused.newState->version, wrong.at("gameVer").toInt());
  EXPECT_EQ(refused.newState->boardMessage, BoardMessageDto::NONE);
  EXPECT_TRUE(refused.newState->playState.Is<dto::WaitingForJokerOrSkipStateDto>());

  const Parameters right = Turn(ann_, game, Choose(ann_, game));
  // After a wrong word even a right one is refused until a joker is paid. One joker lifts this,
  // and a second is not accepted. The same parameters serve all these calls, so paying must leave
  // the version as it is.
  EXPECT_EQ(Error(ann_, "/play/word2", right), "GA1003");
  Ask(ann_, "/play/joker", right);
  EXPECT_EQ(Error(ann_, "/play/joker", right), "GA1003");
  EXPECT_TRUE(Ask<PlayWord2ResponseDto>(ann_, "/play/word2", right).valid);
  EXPECT_EQ(Purse(ann_).jokerCount, kStartingJokers - 1);
}

TEST_F(Games, BadMovesChangeNothingAndAMoveSentTwiceCountsOnce) {
  const qint64 game = Meet(ann_, bob_);
  const Parameters move = Turn(ann_, game, Choose(ann_, game));
  // A copy of the good move with one parameter replaced, so that each refusal has a single cause.
  const auto with = [&](const char* key, const QVariant& value) {
    Parameters changed = move;
    changed[key] = value;
    return changed;
  };
  const std::tuple<Account, Parameters, const char*> kFaults[] = {
      {bob_, move, "ID1002"},
      {SignUp(), move, "ID1000"},
      {{.id = 5}, move, "ID1001"},
      {ann_, {}, "UK0000"},
      {ann_, with("gameId", "1 OR 1=1"), "UK0000"},
      {ann_, with("gameVer", 9), "GA1004"},
      {ann_, with("word", ""), "IA1000"},
      {ann_, with("word", QString(9000, '4')), "UK0000"},
      {ann_, with("word", "3.4.Q.4.4.Q.5.4.Q"), "ID1003"}};
  // The whole answer is compared byte for byte, before and after the faulty moves, to show that
  // none of them left a trace.
  const QByteArray before = Call(ann_, "/game/load2", move);
  for (const auto& [who, parameters, code] : kFaults) {
    EXPECT_EQ(Error(who, "/play/word2", parameters), code);
  }
  EXPECT_EQ(Call(ann_, "/game/load2", move), before);
  EXPECT_EQ(Error(ann_, "/play/word2", move), "");
  // The first sending raised the version, so the repeated one carries an old version and is
  // refused instead of being played again.
  EXPECT_EQ(Error(ann_, "/play/word2", move), "GA1004");
}

TEST_F(Games, PassesResetTheRackAndThenTheBoardUntilTheSkipsRunOut) {
  const qint64 game = Create(ann_, "pass_and_play");
  // Puts a word on the board first; without it, a board that was reset could not be told from one
  // that was kept.
  Play(ann_, game);
  const server::Position start = PositionOf(Load(ann_, game));
  // Passes once and tells whether the rack, and then the board, are still those of the start. The
  // first pass keeps both, the second changes the rack, and the third changes the board as well.
  const auto skip = [&](BoardMessageDto message) {
    const auto reply = Ask<PlayWord2ResponseDto>(ann_, "/play/skip2", Turn(ann_, game));
    EXPECT_EQ(reply.newState->boardMessage, message);
    const server::Position now = PositionOf(Load(ann_, game));
    return std::pair(now.rack == start.rack, now.board == start.board);
  };
  EXPECT_EQ(skip(BoardMessageDto::NONE_1PASS), std::pair(true, true));
  EXPECT_EQ(skip(BoardMessageDto::RACK_RESET_2PASS), std::pair(false, true));
  EXPECT_EQ(skip(BoardMessageDto::BOARD_RESETED_3PASS), std::pair(false, false));

  while (Load(ann_, game).info->amountSkipAvailable > 0)
    Call(ann_, "/play/skip2", Turn(ann_, game));
  EXPECT_EQ(Error(ann_, "/play/skip2", Turn(ann_, game)), "GA1003");
}

TEST_F(Games, HelpIsPaidOnceATurnAndKeepsTheVersion) {
  const qint64 game = Meet(ann_, bob_);
  const Parameters turn = Turn(ann_, game);
  // Hint and autoplay cost three jokers together. The second round sends the same version again
  // and must find the same number of jokers left.
  for (int asked = 0; asked < 2; ++asked) {
    EXPECT_FALSE(Ask<dto::UseHintResponseDto>(ann_, "/play/hint", turn).hint->hints.empty());
    EXPECT_EQ(Ask<dto::UseAutoPlayResponseDto>(ann_, "/play/autoplay", turn).jokers,
              kStartingJokers - 3);
  }
  EXPECT_EQ(Load(ann_, game).gameAutoPlay->letters.size(), Choose(ann_, game).size());
  // Help is shown only to the player who paid for it, both before and after the move.
  EXPECT_FALSE(Load(bob_, game).gameHint);
  Play(ann_, game);
  EXPECT_FALSE(Load(bob_, game).gameHint);
}

TEST_F(Games, ALateTurnPassesAndTheThirdForfeits) {
  const qint64 game = Meet(ann_, bob_);
  for (int late = 0; late < 3; ++late) {
    // Ann's lost turn makes it Bob's, so he has to move before she can be late again.
    if (late > 0) Play(bob_, game, 1);
    // The limit is tested to the second: one second short of a day it is still Ann's turn, and at
    // the full day it has passed.
    Wait(kDay - 1);
    EXPECT_EQ(Load(ann_, game).newState->activePlayer, 0);
    Wait(1);
    EXPECT_EQ(Load(ann_, game).newState->boardMessage, BoardMessageDto::TURN_TIMEOVER);
  }
  EXPECT_THAT(PushTypes(bob_), ElementsAre(7, 7, 4));
  // The finished game stays in Bob's list until he loads it, so the list has to be read before the
  // load below.
  EXPECT_EQ(List(bob_).yourMoves.at(0)->yourStatus, dto::PlayerGameStatusDto::WINNER);
  EXPECT_TRUE(Load(bob_, game).newState->state->value.Is<dto::AutoResignedState>());
  EXPECT_THAT(List(bob_).yourMoves, IsEmpty());
  EXPECT_EQ(Purse(bob_).coinsCount, kStartingCoins + 25);
}

TEST_F(Games, AnInvitationIsPaidByLoadingItAndAResignationPaysTheOther) {
  const qint64 game = Create(ann_, "friend_code", {{"opponentPublicId", bob_.publicId}});
  EXPECT_THAT(List(bob_).theirMoves, IsEmpty());
  Play(ann_, game);
  EXPECT_THAT(PushTypes(bob_), ElementsAre(1));
  EXPECT_TRUE(List(bob_).yourMoves.at(0)->haveToBet);
  // Only the first load takes the bet of 20; the second must not take it again.
  for (int loads = 0; loads < 2; ++loads) Load(bob_, game);
  EXPECT_EQ(Purse(bob_).coinsCount, kStartingCoins - 20);

  Call(ann_, "/play/nudge", {{"gameId", game}});
  EXPECT_THAT(PushTypes(bob_), ElementsAre(5));
  // Sent twice, to show that the second resignation pays nothing more.
  for (int times = 0; times < 2; ++times) Call(bob_, "/play/resign", {{"gameId", game}});
  // The winner is told of the gain once, in the first answer after the end.
  const LoadedGame ended = Load(ann_, game);
  EXPECT_EQ(End(ended).winner, 0);
  // Both stakes of 20. Ann had paid one of them, so she ends 20 above her start.
  EXPECT_EQ(ended.delta->events.Find<dto::GainDto>().OrEmpty().gain, 40);
  EXPECT_FALSE(Load(ann_, game).delta->events.Find<dto::GainDto>());
  EXPECT_FALSE(Load(bob_, game).delta->events.Find<dto::GainDto>());
  EXPECT_EQ(Purse(ann_).coinsCount, kStartingCoins + 20);
}

// Else a player's nudges, sent without end, would push out whatever else is queued for the other.
TEST_F(Games, ANudgeTellsTheOtherOnceAnHour) {
  const qint64 game = Meet(ann_, bob_);
  Play(ann_, game);
  // Takes what is already queued for Bob, so that only nudges are left to be counted.
  Pushes(bob_);
  for (int times = 0; times < 3; ++times) Call(ann_, "/play/nudge", {{"gameId", game}});
  EXPECT_THAT(PushTypes(bob_), ElementsAre(5));
  Wait(kDay / 24);
  Call(ann_, "/play/nudge", {{"gameId", game}});
  EXPECT_THAT(PushTypes(bob_), ElementsAre(5));
}

TEST_F(Games, AnInvitationThatComesToNothingIsRefunded) {
  // The invited player declines, the inviter withdraws, or a day passes in which Bob calls
  // /player/start but never loads the game.
  const std::function<void(qint64)> kEndings[] = {
      [&](qint64 game) {
        Call(bob_, "/play/resign", {{"gameId", game}});
      },
      [&](qint64 game) {
        Call(ann_, "/play/resign", {{"gameId", game}});
      },
      [&](qint64) { Call(bob_, "/player/start", {}), Wait(kDay); }};
  for (const auto& end : kEndings) {
    const qint64 game = Create(ann_, "player_code", {{"opponentPublicId", bob_.publicId}});
    Play(ann_, game);
    end(game);
    // Bob first loads the game when it is over, which must not charge him the bet.
    EXPECT_TRUE(Load(bob_, game).newState->state->isFinished);
    EXPECT_EQ(Purse(ann_).coinsCount, kStartingCoins);
    EXPECT_EQ(Purse(bob_).coinsCount, kStartingCoins);
    EXPECT_THAT(List(ann_).theirMoves, IsEmpty());
  }
}

TEST_F(Games, ASimulatedPlayerStepsInWhenNobodyWantsTheSameGame) {
  const qint64 game = Create(ann_, "bet_and_win");
  // Another bet or another language is another game, so neither request may join Ann's, which goes
  // on waiting for an opponent.
  EXPECT_NE(Create(bob_, "bet_and_win", {{"betId", "copper"}}), game);
  EXPECT_NE(Create(bob_, "bet_and_win", {{"locale", "en_UK"}}), game);
  EXPECT_TRUE(Play(ann_, game).newState->state->value.Is<dto::WaitingForOpponentState>());
  Wait(10);
  EXPECT_THAT(PushTypes(ann_), ElementsAre(0));
  EXPECT_FALSE(List(ann_).yourMoves.at(0)->opponentName.isEmpty());
}

TEST_F(Games, GamesThatFellDueTogetherGoOnOverTheNextRequestsTheCallersOwnFirst) {
  // Tutorials, of which a program may start any number, each with the computer to move next.
  constexpr int kGames = 60;
  // Sixty stays under the limits on open games and on games started in an hour, which are tested
  // below.
  for (int n = 0; n < kGames; ++n) {
    const qint64 game = Create(ann_, "tutorial");
    Call(ann_, "/play/skip2", Turn(ann_, game));
  }
  const qint64 own = Create(bob_, "remote_ai");
  Call(bob_, "/play/skip2", Turn(bob_, own));
  Wait(3);

  // Bob's game fell due with the last of them, and he sees the computer's move at once.
  EXPECT_EQ(List(bob_).yourMoves.size(), 1);
  // Nobody's request waited for all of them, and none is left behind.
  EXPECT_LT(List(ann_).yourMoves.size(), kGames);
  // The condition does the work: each List is a request that lets some more of the games go on.
  // The bound on requests ends the loop if they stop doing so.
  for (int request = 0; request < kGames && List(ann_).yourMoves.size() < kGames; ++request) {
  }
  EXPECT_EQ(List(ann_).yourMoves.size(), kGames);
}

// A game that cannot go on, whose dictionary has gone, is left for later and holds up no other.
TEST_F(Games, GamesThatCannotGoOnHoldUpNoneOfTheOthers) {
  const QTemporaryDir folder;
  Start({.data_folder = folder.path()});
  const Account ann = SignUp();
  const Account bob = SignUp();
  for (int n = 0; n < 2 * server::kMostCaughtUp; ++n) {
    Call(ann, "/play/skip2", Turn(ann, Create(ann, "tutorial")));
  }
  const qint64 own = Create(bob, "remote_ai");
  Call(bob, "/play/skip2", Turn(bob, own));
  // A second connection to the database of the running server, used to alter games behind its back
  // and to read what no answer tells.
  server::Database beside(folder.path());
  // Takes the dictionary from each game but Bob's. They fell due before his, so they stand ahead
  // of it.
  beside.Run("UPDATE games SET locale = 'xx' WHERE id != ?", {own});
  Wait(3);
  // Requests of new players, not of Bob, since his own would put his game first and prove nothing
  // about the others.
  for (int request = 0; request < 3; ++request) SignUp();
  EXPECT_EQ(
      std::get<int64_t>(beside.Run("SELECT due_at FROM games WHERE id = ?", {own})[0][0].data), 0)
      << "the computer has moved";
}

// Free games, which a program could start by the thousand a second, each kept for good.
TEST_F(Games, APlayerStartsAtMostAHundredAndTwentyGamesAnHour) {
  // Each given up at once, so that none stays open.
  for (int n = 0; n < 60; ++n) {
    // Both kinds count towards one limit: 60 rounds of two games make 120.
    for (const char* kind : {"tutorial", "pass_and_play"}) {
      Call(ann_, "/play/resign", {{"gameId", Create(ann_, kind)}});
    }
  }
  // One second short of an hour, so the reply must ask for a wait of exactly one second.
  Wait(kDay / 24 - 1);
  for (const char* kind : {"pass_and_play", "tutorial"}) {
    const server::Reply refused =
        Get(QString("/rest/game/new/") + kind, {{"playerId", ann_.id}, {"locale", "en_US"}});
    EXPECT_EQ(refused.status, 429) << kind;
    EXPECT_EQ(refused.retry_after, 1) << "until the first is an hour old";
  }
  // The limit is each player's own, so Ann's games do not count against Bob.
  EXPECT_EQ(Error(bob_, "/game/new/tutorial"), "");
  Wait(1);
  EXPECT_EQ(Error(ann_, "/game/new/pass_and_play"), "");
}

// Tutorials never end by themselves, and the games list, answered under the lock, shows them all.
TEST_F(Games, APlayerHasAtMostAHundredGamesOpen) {
  qint64 game = 0;
  // Keeps the id of the last game, which is given up below to make room for one more.
  for (int n = 0; n < 100; ++n) game = Create(ann_, "tutorial");
  EXPECT_EQ(Error(ann_, "/game/new/tutorial"), "UK0000");
  EXPECT_EQ(Error(ann_, "/game/new/pass_and_play"), "UK0000");
  Call(ann_, "/play/resign", {{"gameId", game}});
  EXPECT_EQ(Error(ann_, "/game/new/pass_and_play"), "");
}

TEST_F(Games, CreationIsRefusedWithoutCharge) {
  // These cost 10 coins each and are as many as may be open against the computer, so the first
  // refusal below is of a fourth. The purse at the end shows that 30 were paid and nothing for the
  // refusals.
  for (int games = 0; games < 3; ++games) Create(ann_, "remote_ai");
  const std::tuple<const char*, Parameters, const char*> kRefusals[] = {
      {"remote_ai", {}, "AI0000"},
      {"bet_and_win", {{"betId", "diamond"}}, "ID1008"},
      {"bet_and_win", {{"locale", "xx"}}, "IA1001"},
      {"friend_code", {{"opponentPublicId", ""}}, "ID1007"},
      {"friend_code", {{"opponentPublicId", ann_.publicId}}, "ID1007"}};
  for (const auto& [kind, parameters, code] : kRefusals) {
    EXPECT_EQ(Error(ann_, QString("/game/new/") + kind, parameters), code);
  }
  EXPECT_EQ(Purse(ann_).coinsCount, kStartingCoins - 30);
}

TEST_F(Games, WhoeverTakesTheRematchFirstStartsIt) {
  const qint64 game = Meet(ann_, bob_);
  PlayOut(game);
  const qint64 rematch = End(Load(bob_, game)).nextGameId;
  EXPECT_EQ(End(Load(ann_, game)).nextGameId, rematch);
  EXPECT_THAT(List(bob_).yourMoves, IsEmpty());

  // Loading the rematch is what takes it. Bob comes first and so becomes player 0, and the
  // finished game then no longer offers it to him.
  EXPECT_EQ(Load(bob_, rematch).info->playerIndex, 0);
  EXPECT_EQ(End(Load(bob_, game)).nextGameId, 0);
  Pushes(bob_);
  Call(ann_, "/play/resign", {{"gameId", rematch}});
  EXPECT_THAT(PushTypes(bob_), ElementsAre(2));
  // Only the sum is checked: stakes may pass from one player to the other, but no coin is made or
  // lost.
  EXPECT_EQ(Purse(ann_).coinsCount + Purse(bob_).coinsCount, 2 * kStartingCoins);
}

TEST_F(Games, SurviveAServerThatNeverClosedItsDatabase) {
  const QTemporaryDir folder;
  const QTemporaryDir copy;
  Start({.data_folder = folder.path()});
  const Account player = SignUp();
  const qint64 game = Create(player, "remote_ai");
  Play(player, game);
  const QByteArray before = Call(player, "/game/load2", {{"gameId", game}});

  // The files as a killed process would leave them.
  for (const QString& file : QDir(folder.path()).entryList(QDir::Files)) {
    QFile::copy(folder.filePath(file), copy.filePath(file));
  }
  Start({.data_folder = copy.path()});
  EXPECT_EQ(Call(player, "/game/load2", {{"gameId", game}}), before);
  EXPECT_EQ(Purse(player).coinsCount, kStartingCoins - 10);
}

TEST_F(Games, AreDecidedByTheSeed) {
  // Starts a new server for each call, so that two calls share nothing but the seed. The
  // computer's move is included, as it too must follow from the seed.
  const auto after_two_turns = [&](int seed) {
    Start({.seed = seed});
    const Account player = SignUp();
    const qint64 game = Create(player, "tutorial");
    Play(player, game);
    Wait(3);
    return PositionOf(Load(player, game));
  };
  EXPECT_EQ(after_two_turns(1), after_two_turns(1));
  EXPECT_NE(after_two_turns(1), after_two_turns(2));
}

}  // namespace
}  // namespace tavlin::test
