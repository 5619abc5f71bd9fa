#pragma once

#include <QString>

/// What `ErrorResponseDto::code` can hold, besides an HTTP status in decimal.
namespace tavlin::ErrorCodes {

// The client's own codes, which travel as their decimal text.
inline constexpr int NULL_DATA_ERROR_CODE = -400;
inline constexpr int DESERIALIZE_ERROR_CODE = -401;
inline constexpr int DESERIALIZE_VERSION_ERROR_CODE = -402;
inline constexpr int CONNECTION_TIMEOUT_CODE = -405;
inline constexpr int CONNECTION_ABORTED = -406;
inline constexpr int REQUEST_TIMEOUT_CODE = -408;
inline constexpr int UNSUPPORTED_VERSION_ERROR_CODE = -410;
inline constexpr int MAINTENANCE_STATUS_CODE = 503;
/// The status of a transfer that got no answer at all.
inline constexpr int NO_ANSWER_STATUS_CODE = 0;

inline constexpr int BAD_GATEWAY_STATUS_CODE = 502;
inline constexpr int GATEWAY_TIMEOUT_STATUS_CODE = 504;
/// The server refuses new acts of a player who asks for too many at once; it did not act.
inline constexpr int TOO_MANY_REQUESTS_STATUS_CODE = 429;

/// No answer of the server came, however often the request was sent: the server may have acted on
/// it or not. A gateway that gives up on the server says only that it has no answer either.
inline constexpr bool IsUnanswered(int status) {
  return status == REQUEST_TIMEOUT_CODE || status == CONNECTION_TIMEOUT_CODE ||
         status == BAD_GATEWAY_STATUS_CODE || status == GATEWAY_TIMEOUT_STATUS_CODE;
}
/// Of a failure that reached the caller: whether the server may have acted on the request, whose
/// answer is then awaited. When it could not even connect, or was refused as one too many, it was
/// never made.
inline bool MayHaveActed(const QString& code) {
  bool number = false;
  const int status = code.toInt(&number);
  return number && IsUnanswered(status) && status != CONNECTION_TIMEOUT_CODE;
}
/// The message of the failure that tells the caller of an act that its answer is awaited and will
/// be told as news: the act's path follows it.
inline constexpr auto AWAITED_PREFIX = "Awaited ";
/// The path of the act that the failure says is awaited; empty for any other failure.
inline QString AwaitedPath(const QString& code, const QString& message) {
  if (code != QString::number(REQUEST_TIMEOUT_CODE) || !message.startsWith(AWAITED_PREFIX)) {
    return {};
  }
  return message.mid(QString(AWAITED_PREFIX).size());
}
inline bool NeverMade(const QString& code) {
  return code == QString::number(CONNECTION_TIMEOUT_CODE) ||
         code == QString::number(TOO_MANY_REQUESTS_STATUS_CODE);
}

// The server's codes.
inline constexpr auto DEFAULT = "UK0000";
inline constexpr auto UNKNOWN = "UK0001";
inline constexpr auto MAINTENANCE = "HS0503";
inline constexpr auto INVALID_GAME_ID = "ID1000";
inline constexpr auto INVALID_PLAYER_ID = "ID1001";
inline constexpr auto INVALID_PLAYER_TURN = "ID1002";
inline constexpr auto INVALID_LETTER = "ID1003";
inline constexpr auto INVALID_FACEBOOK_ID = "ID1004";
inline constexpr auto INVALID_INSTALL_ID = "ID1005";
inline constexpr auto INVALID_HMAC = "ID1006";
inline constexpr auto INVALID_INVITATION_ID = "ID1007";
inline constexpr auto INVALID_BET_ID = "ID1008";
inline constexpr auto NO_MORE_JOKER = "GA0001";
inline constexpr auto NOT_ENOUGH_ITEMS = "GA0003";
inline constexpr auto HINT_FEATURE_DISABLED = "GA0006";
inline constexpr auto INVALID_PLAY_STATE = "GA1003";
inline constexpr auto INVALID_GAME_VERSION = "GA1004";
inline constexpr auto BOARD_FORMAT = "IA1000";
inline constexpr auto UNSUPPORTED_LOCALE = "IA1001";
inline constexpr auto LETTER_FORMAT = "IA1001";
inline constexpr auto UNSUPPORTED_VERSION = "IA1002";
inline constexpr auto AUTHENTICATION_FAILURE = "AU0001";
inline constexpr auto PLAYER_BLOCKED_CANT_ADD_AS_FRIEND = "PB0000";
inline constexpr auto PLAYER_BLOCKED_CANT_INVITE_PLAYER = "PB0001";
inline constexpr auto PRIVATE_ACCOUNT_CANT_ADD_AS_FRIEND = "PA0000";
inline constexpr auto REMOTEAI_REACH_MAX_GAMES = "AI0000";
inline constexpr auto FACEBOOK_ERROR_PREFIX = "FB";
inline constexpr auto FACEBOOK_INVALID_TOKEN = "190";

}  // namespace tavlin::ErrorCodes
