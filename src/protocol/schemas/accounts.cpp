/*
 * Describes the replies about signing in, creating, checking and recovering accounts, each as a
 * root type that can stand at the top of a message. A schema pairs a class name and root id with a
 * lambda that hands each member and its element id to a visitor. Since the lambda is generic, the
 * same list fits const and mutable objects. Only the ids reach the wire, so members may be
 * renamed, but a changed number no longer matches the other side.
 */
#include "protocol/dto/accounts.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Root;

// The root id is above the signed 32-bit range and so appears in the message as a negative number.
constinit const Schema AuthenticationResponseDto::kSchema = Root<AuthenticationResponseDto>(
    "AuthenticationResponseDto", 3803934758, [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.username);
      field(3, o.publicId);
      field(4, o.token);
      field(5, o.userId);
      field(6, o.isNewPlayer);
      field(7, o.isPrivateAccount);
      // Id 8 is picture here but isAuthenticated in AppleQuickAuthenticationResponseDto, so the
      // two layouts cannot be swapped although their other ids agree.
      field(8, o.picture);
      field(9, o.experiment);
    });

// Shares ids 1 to 7 with AuthenticationResponseDto and ends there, without picture or experiment.
constinit const Schema AppleAuthenticationResponseDto::kSchema =
    Root<AppleAuthenticationResponseDto>("AppleAuthenticationResponseDto", 1709904428,
                                         [](auto& o, auto field) {
                                           field(1, o.id);
                                           field(2, o.username);
                                           field(3, o.publicId);
                                           field(4, o.token);
                                           field(5, o.userId);
                                           field(6, o.isNewPlayer);
                                           field(7, o.isPrivateAccount);
                                         });

constinit const Schema AppleQuickAuthenticationResponseDto::kSchema =
    Root<AppleQuickAuthenticationResponseDto>("AppleQuickAuthenticationResponseDto", 1313807539,
                                              [](auto& o, auto field) {
                                                field(1, o.id);
                                                field(2, o.username);
                                                field(3, o.publicId);
                                                field(4, o.token);
                                                field(5, o.userId);
                                                field(6, o.isNewPlayer);
                                                field(7, o.isPrivateAccount);
                                                field(8, o.isAuthenticated);
                                                field(9, o.experiment);
                                              });

constinit const Schema AccountCheckResponseDto::kSchema =
    Root<AccountCheckResponseDto>("AccountCheckResponseDto", 426606563, [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.hasAccount);
    });

// Has the same fields as AccountCheckResponseDto; only the root id tells them apart, and decoding
// one as the other fails on it.
constinit const Schema FacebookAccountCheckerResponseDto::kSchema =
    Root<FacebookAccountCheckerResponseDto>("FacebookAccountCheckerResponseDto", 1928146864,
                                            [](auto& o, auto field) {
                                              field(1, o.id);
                                              field(2, o.hasAccount);
                                            });

// The numbering is its own: publicId is 4 and token 5, one higher than in the authentication
// replies, because picture takes id 3.
constinit const Schema FacebookConnectResponseDto::kSchema = Root<FacebookConnectResponseDto>(
    "FacebookConnectResponseDto", 1221225498, [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.username);
      field(3, o.picture);
      field(4, o.publicId);
      field(5, o.token);
      field(6, o.timestamp);
      field(7, o.userId);
      field(8, o.facebookWelcomeCoins);
      field(9, o.largePicture);
      field(10, o.isNewPlayer);
      field(11, o.isPrivateAccount);
      field(12, o.experiment);
    });

constinit const Schema CreatePlayerResponseDto::kSchema =
    Root<CreatePlayerResponseDto>("CreatePlayerResponseDto", 1390557825, [](auto& o, auto field) {
      // This reply starts with playerId and has no member called id, unlike the sign-in replies
      // above.
      field(1, o.playerId);
      field(2, o.publicId);
      field(3, o.generatedName);
      field(4, o.token);
      field(5, o.userId);
    });

constinit const Schema LogoutInfoResponseDto::kSchema =
    Root<LogoutInfoResponseDto>("LogoutInfoResponseDto", 398466374, [](auto& o, auto field) {
      field(1, o.facebookPlayerId);
      field(2, o.guestPlayerId);
    });

// Both ids are player ids, so exchanging the two numbers would still decode but silently swap the
// accounts.
constinit const Schema RecoveryResponseDto::kSchema =
    Root<RecoveryResponseDto>("RecoveryResponseDto", 2693650153, [](auto& o, auto field) {
      field(1, o.oldPlayerId);
      field(2, o.retrievePlayerId);
    });

}  // namespace tavlin::dto
