#pragma once

#include "local_server/store/game_records.h"
#include "protocol/dto/game_events.h"
#include "protocol/dto/game_state.h"
#include "protocol/dto/letters.h"

// Positions and turns as the protocol describes them.
namespace tavlin::server {

dto::List<dto::CharacterDto> RackView(std::string_view rack);
dto::List<dto::LetterDto> TilesView(const Tiles& tiles);
dto::List<dto::BoardLetterDto> BoardView(const Board& board);

/// The position that a turn's delta starts from: the rack already lacks the tiles laid.
dto::OldGameState OldStateView(const Position& position, const Tiles& laid = {});

/// The scores, the seat to move and the message; the rest is the game's to fill in.
dto::NewGameState NewStateView(const Position& position, dto::BoardMessageDto message);

dto::DeltaGameState DeltaView(const Turn& turn);

}  // namespace tavlin::server
