/*
 * Checks the pure functions that read a GameData: whose seat is whose, which help is on offer,
 * which notice the board shows, what lies on the table and where a refused word stands. Game()
 * builds a common starting point, and a test then changes single fields through its members to see
 * which one tips the answer. No scene is needed; only the notice test sets up a Sandbox, to read
 * the log.
 */
#include <gmock/gmock.h>

#include "game_board/game_data/board_notice.h"
#include "game_board/game_data/game_data_queries.h"
#include "game_board/game_data/refused_word.h"
#include "game_board/game_data/table_position.h"
#include "support/printers.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

using namespace dto;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The local player is Bo, in the second seat.
GameData Game(bool my_turn, GameTypeDto type = GameTypeDto::FRIEND_CODE) {
  // Version 8 and id 12 are what hints and auto-plays are matched against below. The old active
  // player of -1 names no seat.
  return {.info = GameInfo{.id = 12,
                           .type = type,
                           .player1 = PlayerInfoDto{.name = "Al"},
                           .player2 = PlayerInfoDto{.name = "Bo"},
                           .playerIndex = 1},
          .oldState = OldGameState{.activePlayer = -1},
          .newState = NewGameState{.version = 8, .activePlayer = my_turn ? 1 : 0}};
}

TEST(GameDataQueries, SeatsAreSeenFromTheLocalPlayer) {
  GameData game = Game(/*my_turn=*/true);
  EXPECT_EQ(Me(game).name, "Bo");
  EXPECT_EQ(Opponent(game).name, "Al");
  // With -1 in the old state the answer is seat 1, here both the local seat and the one to move; a
  // real seat such as 0 is taken as it is.
  EXPECT_EQ(OldActivePlayer(game), 1);
  game.oldState->activePlayer = 0;
  EXPECT_EQ(OldActivePlayer(game), 0);

  // A GameData with nothing filled in must give a plain no.
  EXPECT_FALSE(HasOpponent(GameData{}));
  EXPECT_FALSE(GetUnlockBet(GameData{}));
}

TEST(GameDataQueries, OnOneDeviceThePlayerToMoveHoldsIt) {
  // In a friend game the local seat 1 holds the device whoever moves. In pass and play it is the
  // seat to move, and -1 falls back to seat 1.
  for (const auto& [type, active, holder] : {std::tuple{GameTypeDto::FRIEND_CODE, 0, 1},
                                             {GameTypeDto::PASS_AND_PLAY, 0, 0},
                                             {GameTypeDto::PASS_AND_PLAY, 1, 1},
                                             {GameTypeDto::PASS_AND_PLAY, -1, 1}}) {
    GameData game = Game(/*my_turn=*/true, type);
    // This replaces the turn set by Game(), so its first argument has no effect here.
    game.newState->activePlayer = active;
    EXPECT_EQ(HoldersSeat(game), holder) << ToString(type) << " " << active;
  }
}

TEST(GameDataQueries, HelpCountsOnlyWhenEnabledAndForThisState) {
  GameData game = Game(/*my_turn=*/true);
  // Each kind of help has one half only: the hint is granted but disabled, the auto-play enabled
  // but granted as NONE.
  game.postPlayAction = {FreeHintAction{HintType::FREE}, HintEnabledAction{false},
                         FreeAutoPlayAction{AutoPlayType::NONE}, AutoPlayEnabledAction{true}};
  EXPECT_FALSE(HasFreeHint(game));
  EXPECT_FALSE(HasFreeAutoPlay(game));
  // The earlier false entry stays in the list and does not outweigh this one.
  game.postPlayAction.push_back(HintEnabledAction{true});
  EXPECT_TRUE(HasFreeHint(game));

  // A hint for version 7 is stale, as the state is at version 8.
  game.gameHint = GameHintResponseDto{.gameVersion = 7};
  EXPECT_FALSE(HasGameHint(game));
  game.gameHint->gameVersion = 8;
  game.gameAutoPlay = GameAutoPlayResponseDto{.gameId = 12};
  EXPECT_TRUE(HasGameHint(game) && HasGameAutoplay(game));
  // Once the turn passes, answers that still match the game no longer count.
  game.newState->activePlayer = 0;
  EXPECT_FALSE(HasGameHint(game) || HasGameAutoplay(game));
}

TEST(BoardNotice, DependsOnTheMessageTheTurnAndTheKindOfGame) {
  using enum BoardMessageDto;
  using enum GameTypeDto;
  using enum BoardNotice::Kind;
  Sandbox sandbox;
  const QString key = "Txt.Gameboard.Message.";
  // Columns are the message, whether it is Bo's turn, the type of game and the notice. On Bo's
  // turn the texts name Al, who moved last; otherwise the ".Me" texts name Bo. The last row is a
  // value outside the enum, which falls back to kFollowUp and leaves a line in the log.
  const std::tuple<BoardMessageDto, bool, GameTypeDto, BoardNotice> cases[] = {
      {INITIAL_PLAY, true, RANDOM, {kNothing}},
      {INITIAL_PLAY, false, RANDOM, {kCancelOffer}},
      {NONE, true, RANDOM, {kFollowUp}},
      {NONE_1PASS, false, RANDOM, {kCancelOffer}},
      {NONE_1PASS, true, PASS_AND_PLAY, {kNothing}},
      {NONE_1PASS, true, REMOTE_AI, {kText, key + "NONE_1PASS.RemoteAi"}},
      {NONE_1PASS, true, RANDOM, {kText, key + "NONE_1PASS", "Al"}},
      {RACK_RESET_2PASS, false, RANDOM, {kFollowUp}},
      {BOARD_RESETED_3PASS, false, PASS_AND_PLAY, {kText, key + "BOARD_RESETED_3PASS"}},
      {BOARD_RESETED_VORTEX, false, PASS_AND_PLAY, {kVortexExplanation}},
      {BOARD_RESETED_VORTEX,
       false,
       RANDOM,
       {kOwnVortexText, key + "BOARD_RESETED_VORTEX.Me", "Bo"}},
      {TURN_TIMEOVER, true, RANDOM, {kText, key + "TURN_TIMEOVER", "Al"}},
      {TURN_TIMEOVER, false, RANDOM, {kText, key + "TURN_TIMEOVER.Me", "Bo"}},
      {BoardMessageDto{42}, true, RANDOM, {kFollowUp}},
  };
  for (const auto& [message, my_turn, type, notice] : cases) {
    const GameData game = Game(my_turn, type);
    // The const covers the handles in GameData and not the state behind them, so the message can
    // still be set.
    game.newState->boardMessage = message;
    EXPECT_EQ(BoardNotice::For(game), notice) << ToString(message).toStdString() << my_turn;
  }
  EXPECT_TRUE(sandbox.Logged("unknown board message: 42"));
}

TEST(BoardNotice, CancellingIsOfferedForAStakeThatHasWaitedLongEnough) {
  const GameData game = Game(/*my_turn=*/false);
  game.info->creationUnixTimestamp = 100;
  game.info->bet = BetInfo{.price = 50};
  game.newState->state = GameStateDto{.value = WaitingForOpponentState{}};
  // The limit is inclusive: 110 - 100 is exactly the 10 asked for, and 109 is one short.
  EXPECT_TRUE(IsCancelOfferDue(game, 110, 10));
  EXPECT_FALSE(IsCancelOfferDue(game, 109, 10));
  game.info->bet->price = 0;
  EXPECT_FALSE(IsCancelOfferDue(game, 110, 10));
  // The stake is put back, so that only the running state can turn the offer down.
  game.info->bet->price = 50;
  game.newState->state->value = RunningState{};
  EXPECT_FALSE(IsCancelOfferDue(game, 110, 10));
}

TEST(TablePosition, IsTheSameWhicheverMoveLedToIt) {
  GameData moved = Game(/*my_turn=*/true);
  moved.oldState = OldGameState{
      .activePlayer = 0, .rack = {CharacterDto{"Z"}}, .board = {BoardLetterDto{"A", 4, 4, 1}}};
  // Seat 0 made this move: the T it laid and the A it took from seat 1 both become its own, and
  // the E joins the Z.
  moved.delta = DeltaGameState{.pendingLetters = {LetterDto{"T", 5, 4}},
                               .newLetters = {CharacterDto{"E"}},
                               .stolenLetters = {LetterDto{"A", 4, 4}}};
  GameData still = Game(/*my_turn=*/true);
  // Rack and board are listed in another order than the move yields, so equality must not depend
  // on order.
  still.oldState->rack = {CharacterDto{"E"}, CharacterDto{"Z"}};
  still.oldState->board = {BoardLetterDto{"T", 5, 4, 0}, BoardLetterDto{"A", 4, 4, 0}};
  EXPECT_EQ(TablePosition::Of(moved), TablePosition::Of(still));

  // The events apply after the letters of the same delta: the T just laid is swept away too, and
  // the Q replaces both Z and E.
  moved.delta->events = {BoardResetedDto{}, RackResetedDto{{CharacterDto{"Q"}}}};
  EXPECT_THAT(TablePosition::Of(moved).board, IsEmpty());
  EXPECT_THAT(TablePosition::Of(moved).rack, ElementsAre("Q"));
}

TEST(RefusedWord, IsFoundThroughAPlacedLetterAsAWholeWordOnly) {
  const QStringList rows = {"TOT.", "..O.", "..T.", "..O."};
  const TextAt text_at = [&](QPoint cell) {
    // A cell that is empty or off the board reads as an empty text, which is what ends a word;
    // value() gives an empty row for a y out of range.
    return cell.x() < 0 ? QString() : rows.value(cell.y()).mid(cell.x(), 1).remove('.');
  };
  // The T at (2, 0) belongs to two words, TOT along the row and TOTO down the column. The column
  // starts with TOT as well, but only the row is that word as a whole.
  const std::vector<LetterDto> corner = {LetterDto{"T", 2, 0}};
  EXPECT_THAT(FindRefusedWord("TOT", corner, text_at),
              ElementsAre(QPoint(0, 0), QPoint(1, 0), QPoint(2, 0)));
  EXPECT_THAT(FindRefusedWord("TOTO", corner, text_at),
              ElementsAre(QPoint(2, 0), QPoint(2, 1), QPoint(2, 2), QPoint(2, 3)));
  // OT and TO are mere parts of the words on the board, and "tot" differs in case.
  for (const char* missing : {"OT", "TO", "tot", ""}) {
    EXPECT_THAT(FindRefusedWord(missing, corner, text_at), IsEmpty()) << missing;
  }
}

}  // namespace
}  // namespace tavlin::test
