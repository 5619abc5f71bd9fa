#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tavlin::server {

/// The protocol's error codes that this server sends.
namespace code {
inline constexpr char kBadRequest[] = "UK0000";
inline constexpr char kServerFault[] = "UK0001";
inline constexpr char kNotFound[] = "HS0404";
inline constexpr char kTooBusy[] = "HS0429";
inline constexpr char kUnknownGame[] = "ID1000";
inline constexpr char kUnknownPlayer[] = "ID1001";
inline constexpr char kNotYourTurn[] = "ID1002";
inline constexpr char kLetterNotInRack[] = "ID1003";
inline constexpr char kUnknownOpponent[] = "ID1007";
inline constexpr char kUnknownBet[] = "ID1008";
inline constexpr char kNoMoreJokers[] = "GA0001";
inline constexpr char kCannotAfford[] = "GA0003";
inline constexpr char kHelpDisabled[] = "GA0006";
inline constexpr char kWrongPlayState[] = "GA1003";
inline constexpr char kStaleVersion[] = "GA1004";
inline constexpr char kMalformedMove[] = "IA1000";
inline constexpr char kUnknownLocale[] = "IA1001";
inline constexpr char kNotAuthenticated[] = "AU0001";
inline constexpr char kBlockedFavourite[] = "PB0000";
inline constexpr char kBlockedInvitation[] = "PB0001";
inline constexpr char kPrivateAccount[] = "PA0000";
inline constexpr char kTooManyComputerGames[] = "AI0000";
inline constexpr char kTooManyFavourites[] = "FR0000";
inline constexpr char kNotAFavourite[] = "FR0003";
inline constexpr char kPictureTooLarge[] = "PH1000";
}  // namespace code

/// Ends an operation with an error reply and undoes whatever it had changed.
class Refusal : public std::runtime_error {
 public:
  Refusal(const char* code, const std::string& reason) : runtime_error(reason), code_(code) {}

  const char* Code() const { return code_; }

 private:
  const char* code_;
};

/// A refusal that holds only for a while, such as past a limit of so many a minute: nothing has
/// happened, and the same request may be sent again after `retry_after` seconds.
class Busy : public Refusal {
 public:
  Busy(const std::string& reason, int64_t retry_after)
      : Refusal(code::kTooBusy, reason), retry_after_(std::max<int64_t>(1, retry_after)) {}

  int64_t RetryAfter() const { return retry_after_; }

 private:
  int64_t retry_after_;
};

inline void Require(bool condition, const char* code, const char* reason) {
  if (!condition) throw Refusal(code, reason);
}

}  // namespace tavlin::server
