#pragma once

#include "protocol/dto/game.h"

namespace tavlin {

/// Gives a newly created game the form of a loaded one, whose previous state has the same board and
/// rack with the other player active. A missing player or bet becomes one with default values.
dto::GameDataWithReplayResponseDto Adapt(const dto::GameDataResponseDto& created);

}  // namespace tavlin
