#pragma once

#include <QString>

#include "protocol/dto/game_info.h"

namespace tavlin::server {

/// An account. Its id is the protocol's user id, which other players get to see. Times, here and in
/// every other record, are Unix seconds.
struct Player {
  static constexpr auto kTable = "players";
  static constexpr auto kIndexes = "secret public_id";

  enum class Kind { kHuman, kSimulated, kComputer, kDeleted };

  int64_t id = 0;
  Kind kind{};
  /// The protocol's player id, which is its only credential.
  int64_t secret = 0;
  QString public_id;
  QString name;
  /// A path on this server, whose port may change, or a whole address elsewhere.
  QString picture;
  QString device;
  QString google_id;
  QString apple_id;
  QString push_token;
  bool is_private = false;
  /// The earlier account that the next logout hands back to the device.
  int64_t recovers = 0;
  int64_t created_at = 0;
  int64_t seen_at = 0;
  int coins = 0;
  int jokers = 0;
  int rubies = 0;
  int free_hints = 0;
  int free_autoplays = 0;
  int64_t ads_off_until = 0;
  int64_t next_bonus_at = 0;
  dto::BetTypeDto special_bet{};
  int64_t special_bet_until = 0;
  int rating = 0;
  int league_level = 0;
  int games_won = 0;
  int games_lost = 0;
  int coins_won = 0;

  bool IsMachine() const { return kind == Kind::kSimulated || kind == Kind::kComputer; }

  void Columns(const auto& column) {
    column("kind", kind);
    column("secret", secret);
    column("public_id", public_id);
    column("name", name);
    column("picture", picture);
    column("device", device);
    column("google_id", google_id);
    column("apple_id", apple_id);
    column("push_token", push_token);
    column("is_private", is_private);
    column("recovers", recovers);
    column("created_at", created_at);
    column("seen_at", seen_at);
    column("coins", coins);
    column("jokers", jokers);
    column("rubies", rubies);
    column("free_hints", free_hints);
    column("free_autoplays", free_autoplays);
    column("ads_off_until", ads_off_until);
    column("next_bonus_at", next_bonus_at);
    column("special_bet", special_bet);
    column("special_bet_until", special_bet_until);
    column("rating", rating);
    column("league_level", league_level);
    column("games_won", games_won);
    column("games_lost", games_lost);
    column("coins_won", coins_won);
  }
};

}  // namespace tavlin::server
