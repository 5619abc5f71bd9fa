#pragma once

#include <QString>

#include "foundation/model/game_type.h"
#include "protocol/dto/dto_fwd.h"

/// Small conversions of what the game server sends.
namespace tavlin::ExtensionUtils {

/// With the server's stack trace.
QString ToLogString(const dto::ErrorResponseDto& error);
QString ToShortLogString(const dto::ErrorResponseDto& error);
/// Empty for no error.
QString ToLogString(const dto::ErrorResponseDto* error);
QString ToShortLogString(const dto::ErrorResponseDto* error);

/// The type of the same name, which is not always the same number; `RANDOM` for an unknown one.
GameType ToGameType(dto::GameTypeDto type);

}  // namespace tavlin::ExtensionUtils
