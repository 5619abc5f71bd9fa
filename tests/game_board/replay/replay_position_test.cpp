/*
 * Rebuilds the table of a replay at a given step by folding the steps before it, and checks the
 * result as one line of text. Sample() is the shared replay: three steps that also contain letters
 * missing from the rack or the board, a null and resets. The outro test shows the same replay's
 * final scores on a real panel.
 */
#include "game_board/replay/replay_position.h"

#include <gtest/gtest.h>

#include "engine/scene/templates.h"
#include "game_board/replay/outro_controller.h"
#include "protocol/dto/game_events.h"
#include "support/play_table.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

using namespace dto;

List<CharacterDto> Characters(const QString& letters) {
  List<CharacterDto> characters;
  for (const QChar letter : letters) characters.push_back(CharacterDto{letter});
  return characters;
}

// The seat named by next is the one to move after this step; the step itself belongs to the seat
// that was active before it.
GameReplayStepResponseDto StepOf(int next, int left, int right, DeltaGameState delta) {
  return {
      NewGameState{
          .activePlayer = next, .player1 = PlayerScoreDto{left}, .player2 = PlayerScoreDto{right}},
      std::move(delta)};
}

GameReplayResponseDto Sample() {
  return {
      GameReplayStartStateResponseDto{.player1Color = "BLUE",
                                      .player2Color = "PINK",
                                      .activePlayerIndex = 1,
                                      .rack = Characters("ATAS")},
      {StepOf(0, 0, 2, {{LetterDto{"A", 4, 4}, LetterDto{"T", 5, 4}}, Characters("XY")}),
       StepOf(1, 3, 1,
              {{LetterDto{"Q", 4, 5}, nullptr}, {}, {LetterDto{"A", 4, 4}, LetterDto{"Z", 0, 0}}}),
       StepOf(0, 3, 1,
              {.newLetters = Characters("N"),
               .events = {RackResetedDto{Characters("OLD")}, BoardResetedDto{},
                          RackResetedDto{Characters("NEW")}}})}};
}

/// "rack board scores mover", with seat 1's letters in small type.
QString Describe(const ReplayPosition& position) {
  QString rack, board;
  for (const auto& letter : position.rack) rack += letter->value;
  // An owner other than 0 gives a small letter.
  for (const auto& tile : position.board)
    board += tile->owner ? tile->character.toLower() : tile->character;
  return Format("{0} [{1}] {2}-{3} {4}", rack, board, position.scores[0].score,
                position.scores[1].score, position.active);
}

TEST(ReplayPosition, FoldsTheStepsBeforeOne) {
  Sandbox sandbox;
  const QStringList expected{"ATAS [] 0-0 1", "ASXY [at] 0-2 0", "ASXY [AtQ] 3-1 1",
                             "NEW [] 3-1 0"};
  // The index is the number of steps folded: 0 is the start state, and 3, one past the last step,
  // is the end of the game.
  for (int step = 0; step < expected.size(); ++step) {
    EXPECT_EQ(Describe(ReplayPosition::Before(Sample(), step)), expected[step]);
  }
  EXPECT_TRUE(sandbox.Logged("Cannot find letter Q in rack"));
  EXPECT_TRUE(sandbox.Logged("Cannot find letter Z 0 0 in board"));
}

TEST(ReplayPosition, TellsTheKindOfGameByItsSeats) {
  using enum GameTypeDto;
  // Two equal ids mean one device passed around, and two different ones a game between two
  // players.
  for (const auto& [one, two, kind] : {std::tuple{"", "AB12", REMOTE_AI},
                                       {"AB12", "", REMOTE_AI},
                                       {"AB12", "AB12", PASS_AND_PLAY},
                                       {"AB12", "CD34", BET_AND_WIN}}) {
    const GameReplayStartStateResponseDto start{.player1PublicId = one, .player2PublicId = two};
    EXPECT_EQ(KindOf(start), kind) << one << " " << two;
  }
}

TEST(ReplayOutro, ShowsTheFinalScoresAndTheWinnersCup) {
  // The table comes first, so that the panel is made in a scene that is already set up.
  PlayTable table;
  Instantiate<OutroController>("prefabs/board/ReplayOutro")->SetDataForPlayers(Sample());
  table.Advance(0.5);
  table.Screenshot("tiles_outro_panel");
  // The last step leaves 3 to 1, so the left side shows the 3 and has the cup.
  EXPECT_EQ(table.Text("leftPanel/score"), "3");
  EXPECT_TRUE(table.Shows("leftCup"));
  EXPECT_FALSE(table.Shows("rightCup"));
}

}  // namespace
}  // namespace tavlin::test
