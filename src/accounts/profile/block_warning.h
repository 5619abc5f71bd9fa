#pragma once

#include <QString>

#include "protocol/dto/game_list.h"

namespace tavlin {

/// What blocking a player costs, as the question before it says: the server ends each running game
/// against that player as lost by the one who blocks, so their stake goes to the other.
namespace BlockWarning {

/// The games against the player of that public id that blocking would end as lost.
std::vector<dto::Ref<dto::ListGameItemDto>> RunningGamesAgainst(
    const dto::ListGameResponseDto& games, const QString& publicId);
/// The question, naming each of those games with its score and its stake.
QString Text(const dto::ListGameResponseDto& games, const QString& publicId);

}  // namespace BlockWarning
}  // namespace tavlin
