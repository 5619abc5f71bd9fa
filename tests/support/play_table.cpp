/*
 * Puts the play area on a bare page and lets a test write and read its state as text. Draw fills
 * the rack, the board and both score panels from the game that the constructor made, which a test
 * may change through game() beforehand. Launch and Finish run the animation queue, and Rack, Row
 * and RestsIn read back what the tiles then show. Rack and board are given the same WordManager,
 * so they work on one word.
 */
#include "support/play_table.h"

#include "engine/scene/rect_transform.h"
#include "foundation/model/app_context.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/scores/bet_builder.h"
#include "game_board/scores/player_score_builder.h"
#include "game_board/skins/gameboard_skin_controller.h"

namespace tavlin::test {

PlayTable::PlayTable() {
  game_ = dto::GameDataWithReplayResponseDto{
      .info = dto::GameInfo{.totalPoints = 30,
                            .type = dto::GameTypeDto::RANDOM,
                            .player1 = dto::PlayerInfoDto{.color = "BLUE", .level = 3},
                            .player2 = dto::PlayerInfoDto{.color = "PINK", .level = 2}},
      .newState =
          dto::NewGameState{.player1 = dto::PlayerScoreDto{}, .player2 = dto::PlayerScoreDto{}}};
  // The context and the skin are set up before the page is loaded, so that they are in place while
  // its objects are created.
  AppContext::Instance().SetupGameContext(game_);
  GameboardSkinController::Install();
  area_ = Children(Load("Page { color: area.skin.colors.BACK; PlayArea { id: area; y: 160 } }"))
              .first();
  // The manager takes a pointer to the rack, which exists only once the area has been loaded.
  word_ = std::make_shared<WordManager>(&rack());
  Part<BetBuilder>("betBuilder")->SetGain(200);
}

void PlayTable::Draw(const QStringList& rows, const QString& rack, int player) {
  BoardLettersBuilder::BoardLetters letters;
  for (int y = 0; y < rows.size(); ++y) {
    for (int x = 0; const QChar letter : rows[y]) {
      // In the row ".aB" the dot only moves x on, "a" becomes an A of seat 1 at x = 1, and "B" one
      // of seat 0 at x = 2.
      if (letter != '.')
        letters.push_back(dto::BoardLetterDto{letter.toUpper(), x, y, letter.isLower()});
      ++x;
    }
  }
  RackLettersBuilder::Characters characters;
  for (const QChar letter : rack) characters.push_back(dto::CharacterDto{letter});

  const dto::GameInfo& info = *game_->info;
  this->rack().Init(characters, {}, {info.player1, info.player2}, player, word_);
  board().Init(letters, {info.player1, info.player2}, word_);
  const dto::NewGameState& state = *game_->newState;
  Part<PlayerScoreBuilder>("playerScoreBuilder")->Init(*state.player1, *info.player1, info, false);
  Part<PlayerScoreBuilder>("opponentScoreBuilder")
      ->Init(*state.player2, *info.player2, info, false);
}

void PlayTable::Launch() {
  // Cleared before the launch, so that a callback which comes during the launch is not
  // overwritten.
  finished_ = false;
  queue().LaunchAnim([this] { finished_ = true; });
}

void PlayTable::Finish() {
  // A queue that is already playing is not launched again, so a test can call Launch, look at a
  // moment in the middle and then call Finish.
  if (!queue().playing()) Launch();
  if (!AdvanceUntil([this] { return finished_; })) throw Error("The animations never end");
}

QString PlayTable::Cell(int x, int y) { return Format("cell_{0}_{1}", x, y); }

QString PlayTable::Slot(int index) { return Format("slot_{0}", index); }

QString PlayTable::Rack() const {
  QString text;
  for (const CellContainer* slot : rack().GetLettersContainers()) {
    text += slot->hasLetter() ? slot->containedLetterBuilder()->letter() : "_";
  }
  return text;
}

// Adds the tile's shift in x and y to its difference in width, and allows less than 0.1 in all:
// 0.03, 0.04 and 0.02 make 0.09 and pass. An empty place gives false.
bool PlayTable::RestsIn(const QString& place) const {
  const LetterObject* tile = GetComponent<CellContainer>(Find(place))->letter();
  if (!tile) return false;
  const QRectF seen = WorldRect(tile->object());
  const QRectF room = WorldRect(Find(place));
  return (seen.topLeft() - room.topLeft()).manhattanLength() +
             std::abs(seen.width() - room.width()) <
         0.1;
}

QString PlayTable::Row(int y) const {
  QString text;
  for (int x = 0; x < board().containerWidth(); ++x) {
    const LetterObject* tile = board().LetterAt(x, y);
    const QString letter = tile ? tile->letterBuilder()->letter() : ".";
    text += tile && tile->letterState()->owner() == 1 ? letter.toLower() : letter;
  }
  return text;
}

}  // namespace tavlin::test
