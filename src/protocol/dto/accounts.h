/*
 * Defines the plain records that account operations give back. Each has a default for every number
 * and flag, so a value that nothing assigns reads as zero or false, and texts start empty. The
 * concept at the end limits generic sign-in code to two of these types; the others need handling
 * of their own.
 */
#pragma once

// Signing in and out. A `token` must never reach a log.

#include "protocol/dto/values.h"

namespace tavlin::dto {

struct AuthenticationResponseDto {
  qint64 id = 0;
  QString username;
  QString publicId;
  QString token;
  qint64 userId = 0;
  bool isNewPlayer = false;
  bool isPrivateAccount = false;
  QString picture;
  QString experiment;
  // Shared by all instances and not part of their data, so it takes no room in a reply. As a
  // non-inline static member it needs one definition in a single source file.
  static const Schema kSchema;
};

// Has the fields of AuthenticationResponseDto except `picture` and `experiment`, so code written
// for both types can rely only on the other seven.
struct AppleAuthenticationResponseDto {
  qint64 id = 0;
  QString username;
  QString publicId;
  QString token;
  qint64 userId = 0;
  bool isNewPlayer = false;
  bool isPrivateAccount = false;
  static const Schema kSchema;
};

// Not admitted by the AuthenticationResponse concept, although it has every field of the Apple
// reply. `isAuthenticated` starts as false, so a default-constructed value never passes for a
// completed sign-in.
struct AppleQuickAuthenticationResponseDto {
  qint64 id = 0;
  QString username;
  QString publicId;
  QString token;
  qint64 userId = 0;
  bool isNewPlayer = false;
  bool isPrivateAccount = false;
  bool isAuthenticated = false;
  QString experiment;
  static const Schema kSchema;
};

// The id is text here, unlike the numeric `id` of the sign-in replies.
struct AccountCheckResponseDto {
  QString id;
  bool hasAccount = false;
  static const Schema kSchema;
};

struct FacebookAccountCheckerResponseDto {
  QString id;
  bool hasAccount = false;
  static const Schema kSchema;
};

// This one carries a `token` as well, so the logging rule covers it.
struct FacebookConnectResponseDto {
  qint64 id = 0;
  QString username;
  QString picture;
  QString publicId;
  QString token;
  qint64 timestamp = 0;
  qint64 userId = 0;
  int facebookWelcomeCoins = 0;
  QString largePicture;
  bool isNewPlayer = false;
  bool isPrivateAccount = false;
  QString experiment;
  static const Schema kSchema;
};

struct CreatePlayerResponseDto {
  qint64 playerId = 0;
  QString publicId;
  QString generatedName;
  QString token;
  qint64 userId = 0;
  static const Schema kSchema;
};

struct LogoutInfoResponseDto {
  qint64 facebookPlayerId = 0;
  qint64 guestPlayerId = 0;
  static const Schema kSchema;
};

struct RecoveryResponseDto {
  qint64 oldPlayerId = 0;
  qint64 retrievePlayerId = 0;
  static const Schema kSchema;
};

/// The replies to a sign-in.
template <class T>
concept AuthenticationResponse =
    AnyOf<T, AuthenticationResponseDto, AppleAuthenticationResponseDto>;

}  // namespace tavlin::dto
