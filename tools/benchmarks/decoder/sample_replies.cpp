/*
 * Builds two replies from fixed, made-up contents and returns them as the bytes that
 * `PruvelHelper::serialize` makes of them. Small helpers derive letters, names, pictures and ids
 * from a running number, and nothing here reads the clock or a random source. One reply is a
 * single game with a letter on every square and a move in progress; the other is a list of games
 * split between the two players' turns.
 */
#include "sample_replies.h"

#include "protocol/board_layout.h"
#include "protocol/dto/game.h"
#include "protocol/dto/game_list.h"
#include "protocol/pruvel_helper.h"

namespace tavlin {
namespace {

using namespace dto;
using board_layout::kSize;

constexpr qint64 kNow = 1'800'000'000;

// Wraps after 26: 0 gives A, 25 gives Z and 26 gives A again.
QString Letter(int n) { return QChar('A' + n % 26); }
// Every fifth name (0, 5, 10 and so on) has letters outside ASCII, so the text is not all single
// bytes in UTF-8.
QString Name(int n) { return QString(n % 5 == 0 ? "Zoé Müller %1" : "Player %1").arg(n); }
QString Picture(int n) { return QString("https://pictures.example.com/players/%1.jpg").arg(n); }
QString PublicId(int n) { return QString::number(900'000'000 + n, 36); }
BetInfo Bet() { return {.price = 25, .gain = 50, .id = "standard_25"}; }
GameStateDto Running() { return {.value = RunningState{}}; }

PlayerInfoDto Player(int n) { return {Name(n), "blue", Picture(n), Picture(n), PublicId(n), 12}; }

ListGameItemDto ListedGame(int n) {
  // Too large for 32 bits, so readers of the id must keep it in 64. The literal is already that
  // wide, and adding `n` cannot overflow an int.
  return {.id = 5'000'000'000 + n,
          .opponentName = Name(n),
          .yourScore = n % 30,
          .theirScore = n % 23,
          .theirColor = "orange",
          .type = GameTypeDto::BET_AND_WIN,
          .opponentPicture = Picture(n),
          .accepted = true,
          .locale = "en_US",
          .version = n,
          .playMoveTimeLimitUtcUnixTimestamp = kNow + n,
          .state = Running(),
          .roomId = QString("room-%1").arg(n),
          .mediumOpponentPicture = Picture(n),
          .opponentPublicId = PublicId(n),
          .lastPlayedTimestamp = kNow - n,
          .betInfo = Bet(),
          .turnDuration = 86'400};
}

}  // namespace

QByteArray FullBoardGame() {
  OldGameState before{.player1 = PlayerScoreDto{24, 1}, .player2 = PlayerScoreDto{27, 2}};
  // Counts along the rows: `n % kSize` is the place in the row and `n / kSize` the row, so `n ==
  // kSize` starts the second one.
  for (int n = 0; n < kSize * kSize; ++n) {
    before.board.push_back(BoardLetterDto{Letter(n), n % kSize, n / kSize, n % 2});
  }
  DeltaGameState delta{.events = {StarActivatedDto{2, 2}}};
  // Rack and pending letters are both A, B, C; the new ones are D, E, F and the stolen ones G, H,
  // I, placed at 3 to 5 beside the pending ones at 0 to 2.
  for (int n = 0; n < 3; ++n) {
    before.rack.push_back(CharacterDto{Letter(n)});
    delta.pendingLetters.push_back(LetterDto{Letter(n), n, 2});
    delta.newLetters.push_back(CharacterDto{Letter(n + 3)});
    delta.stolenLetters.push_back(LetterDto{Letter(n + 6), n + 3, 2});
  }
  return PruvelHelper::serialize(GameDataWithReplayResponseDto{
      .info = GameInfo{.id = 5'000'000'000,
                       .boardConfig = board_layout::Configuration(),
                       .totalPoints = 30,
                       .locale = "en_US",
                       .bet = Bet(),
                       .player1 = Player(1),
                       .player2 = Player(5),
                       .roomId = "room-1",
                       .creationUnixTimestamp = kNow},
      .oldState = before,
      .newState = NewGameState{.playState = PlayingStateDto{},
                               .version = 40,
                               .player1 = PlayerScoreDto{29, 2},
                               .player2 = PlayerScoreDto{24, 2},
                               .state = Running(),
                               .lastPlayedTimestamp = kNow},
      .delta = delta,
      .postPlayAction = {HintEnabledAction{true}, AutoPlayEnabledAction{true}}});
}

QByteArray ListOf200Games() {
  ListGameResponseDto list;
  // Odd numbers go to `yourMoves` and even ones to `theirMoves`, 100 each.
  for (int n = 0; n < 200; ++n) (n % 2 ? list.yourMoves : list.theirMoves).push_back(ListedGame(n));
  return PruvelHelper::serialize(list);
}

}  // namespace tavlin
