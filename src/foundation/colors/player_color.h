#pragma once

#include <QString>

#include <span>

namespace tavlin {

/// The colour of a player in a game, as the game server names it.
enum class EPlayerColor { GREY, PINK, BLUE, ORANGE, GREEN };

std::span<const char* const> NamesOf(EPlayerColor);
QString ToString(EPlayerColor value);

}  // namespace tavlin
