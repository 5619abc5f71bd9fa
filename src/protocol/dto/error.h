#pragma once

// The reply that any operation can give in place of its result.

#include "protocol/dto/values.h"

namespace tavlin::dto {

enum class AuthenticationTypeErrorDto : std::uint8_t { APPLE, GOOGLE };
Names NamesOf(AuthenticationTypeErrorDto);

struct FacebookErrorDataDto {
  QString type;
  QString message;
  static const Schema kSchema;
};

struct GameCanceledErrorDataDto {
  QString opponent;
  static const Schema kSchema;
};

struct AuthenticationErrorDataDto {
  AuthenticationTypeErrorDto type = AuthenticationTypeErrorDto::APPLE;
  QString message;
  static const Schema kSchema;
};

struct ErrorResponseDto {
  IErrorDataDto data;
  QString message;
  QString stacktrace;
  QString code;  ///< The server's code, or the client's own or an HTTP status in decimal.
  static const Schema kSchema;
};

}  // namespace tavlin::dto
