#pragma once

#include <QString>

namespace tavlin {

/// Who refused a login: the game server, or the sign-in itself.
enum class LoginErrorType { TAVLIN_SERVER_ERROR, APPLE_ERROR, GOOGLE_ERROR };

inline QString ToString(LoginErrorType type) {
  constexpr const char* kNames[] = {"TAVLIN_SERVER_ERROR", "APPLE_ERROR", "GOOGLE_ERROR"};
  return kNames[static_cast<int>(type)];
}

}  // namespace tavlin
