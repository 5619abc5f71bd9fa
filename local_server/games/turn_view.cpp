/*
 * Translates stored positions and turns into the protocol's objects. Racks, tiles and boards
 * become lists of small letter objects, from which the state views are put together. The old state
 * and the delta belong together: the first shows the rack without the tiles laid, the second lists
 * those tiles, the letters drawn and the events in between. Nothing here changes a game.
 */
#include "local_server/games/turn_view.h"

#include "local_server/rules/turns.h"
#include "local_server/world/lists.h"

namespace tavlin::server {
namespace {

dto::PlayerScoreDto ScoreView(const Position& position, int seat) {
  return {position.scores[seat], position.stars[seat]};
}

}  // namespace

dto::List<dto::CharacterDto> RackView(std::string_view rack) {
  return ListOf(rack, [](char letter) { return dto::CharacterDto{QChar(letter)}; });
}

dto::List<dto::LetterDto> TilesView(const Tiles& tiles) {
  return ListOf(tiles, [](const Tile& t) { return dto::LetterDto{QChar(t.letter), t.x, t.y}; });
}

dto::List<dto::BoardLetterDto> BoardView(const Board& board) {
  return ListOf(board.Letters(), [&](const Tile& tile) {
    return dto::BoardLetterDto{QChar(tile.letter), tile.x, tile.y, board.OwnerAt(tile.x, tile.y)};
  });
}

dto::OldGameState OldStateView(const Position& position, const Tiles& laid) {
  // `laid` must be part of the rack, or value() throws; with the default, empty tiles, the whole
  // rack is shown.
  return {.activePlayer = position.active,
          .rack = RackView(RackWithout(position.rack, laid).value()),
          .board = BoardView(position.board),
          .player1 = ScoreView(position, 0),
          .player2 = ScoreView(position, 1)};
}

dto::NewGameState NewStateView(const Position& position, dto::BoardMessageDto message) {
  return {.boardMessage = message,
          .activePlayer = position.active,
          .player1 = ScoreView(position, 0),
          .player2 = ScoreView(position, 1)};
}

// Works out the move afresh from the position before it, as the turn stores only its tiles.
dto::DeltaGameState DeltaView(const Turn& turn) {
  const std::string_view rack = turn.to_position.rack;
  dto::DeltaGameState delta{.pendingLetters = TilesView(turn.tiles),
                            .newLetters = RackView(rack.substr(kRackSize - turn.tiles.size())),
                            .stolenLetters = TilesView({}),
                            .events = dto::List<dto::GameEventDto>::Empty()};
  bool board_cleared = turn.message == dto::BoardMessageDto::BOARD_RESETED_VORTEX;
  if (turn.tiles.empty()) {
    // Counted from the position before the turn, not read from the message, since a pass by
    // time-out carries TURN_TIMEOVER whatever it resets.
    const int passes = turn.from_position.passes + 1;
    if (passes >= kPassesToResetRack) delta.events.push_back(dto::RackResetedDto{RackView(rack)});
    board_cleared = passes == kPassesToResetBoard;
  } else {
    const Move move = ScoreMove(turn.from_position, turn.tiles);
    delta.stolenLetters = TilesView(move.taken);
    for (const Tile& star : move.stars)
      delta.events.push_back(dto::StarActivatedDto{star.x, star.y});
    if (move.vortex)
      delta.events.push_back(dto::VortexActivatedDto{move.vortex->x, move.vortex->y});
  }
  if (board_cleared) delta.events.push_back(dto::BoardResetedDto{RackView(rack)});
  return delta;
}

}  // namespace tavlin::server
