#pragma once

#include <QString>

#include <array>
#include <string>

#include "local_server/rules/position.h"
#include "protocol/dto/game_info.h"
#include "protocol/dto/game_state.h"

namespace tavlin::server {

/// The terms of a game: each seat pays the price, and the winner gets the gain.
struct Bet {
  QString id;
  dto::BetTypeDto type{};
  int price = 0;
  int gain = 0;
  /// 0 for no limit.
  int turn_seconds = 0;
};

struct Seat {
  /// 0 while the seat is free.
  int64_t player = 0;
  bool paid = false;
  bool saw_end = false;
  int skips_left = 0;
  int time_outs_in_a_row = 0;
  int64_t chat_read_up_to = 0;
  int64_t chat_hidden_up_to = 0;
  bool locks_chat = false;

  void Columns(const auto& column, const std::string& suffix) {
    column("player" + suffix, player);
    column("paid" + suffix, paid);
    column("saw_end" + suffix, saw_end);
    column("skips_left" + suffix, skips_left);
    column("time_outs_in_a_row" + suffix, time_outs_in_a_row);
    column("chat_read_up_to" + suffix, chat_read_up_to);
    column("chat_hidden_up_to" + suffix, chat_hidden_up_to);
    column("locks_chat" + suffix, locks_chat);
  }
};

enum class Phase {
  /// On offer after another game; it is in nobody's list until somebody enters it.
  kOffered,
  kInitialMove,
  kWaitingForOpponent,
  kWaitingForAcceptance,
  kRunning,
  // The game is over from here on.
  kWon,
  kResigned,
  kTimedOut,
  kRejected,
  kCanceled,
};

/// A game as it stands. Whoever started it has seat 0.
struct Game {
  static constexpr auto kTable = "games";
  static constexpr auto kIndexes = "player0 player1 due_at";

  int64_t id = 0;
  dto::GameTypeDto type{};
  QString locale;
  Bet bet;
  std::array<Seat, 2> seats;
  bool is_tutorial = false;
  /// How well the server plays, when it has a seat.
  int machine_level = 0;
  Phase phase{};
  /// A seat, once the game is decided.
  int winner = 0;
  int version = 0;
  Position position;
  dto::BoardMessageDto message{};
  /// The active seat must spend a joker or skip.
  bool word_refused = false;
  bool hint_bought = false;
  bool autoplay_bought = false;
  int64_t created_at = 0;
  int64_t played_at = 0;
  /// When the turn runs out; 0 for never.
  int64_t deadline = 0;
  /// When the server next has to act by itself; 0 for never.
  int64_t due_at = 0;
  /// When a player last nudged the other; 0 for never.
  int64_t nudged_at = 0;
  int64_t previous_game = 0;
  int64_t rematch = 0;
  /// On offer to the winner, whose new level opened its bet.
  int64_t unlocked_game = 0;

  bool IsOver() const { return phase >= Phase::kWon; }
  bool IsDecided() const { return IsOver() && phase < Phase::kRejected; }
  bool IsPassAndPlay() const { return type == dto::GameTypeDto::PASS_AND_PLAY; }
  bool IsAgainstComputer() const { return type == dto::GameTypeDto::REMOTE_AI; }
  /// Listed for the player, who has yet to pay or decline it.
  bool IsComputersChallenge() const {
    return IsAgainstComputer() && phase == Phase::kOffered && previous_game == 0;
  }
  int SeatOf(int64_t player) const { return seats[0].player == player ? 0 : 1; }

  void Columns(const auto& column) {
    column("type", type);
    column("locale", locale);
    column("is_tutorial", is_tutorial);
    column("machine_level", machine_level);
    column("phase", phase);
    column("winner", winner);
    column("version", version);
    column("position", position);
    column("message", message);
    column("word_refused", word_refused);
    column("hint_bought", hint_bought);
    column("autoplay_bought", autoplay_bought);
    column("created_at", created_at);
    column("played_at", played_at);
    column("deadline", deadline);
    column("due_at", due_at);
    column("nudged_at", nudged_at);
    column("previous_game", previous_game);
    column("rematch", rematch);
    column("unlocked_game", unlocked_game);
    column("bet_id", bet.id);
    column("bet_type", bet.type);
    column("bet_price", bet.price);
    column("bet_gain", bet.gain);
    column("bet_turn_seconds", bet.turn_seconds);
    seats[0].Columns(column, "0");
    seats[1].Columns(column, "1");
  }
};

/// A move, or a pass when it has no tiles.
struct Turn {
  static constexpr auto kTable = "turns";
  static constexpr auto kIndexes = "game";

  int64_t id = 0;
  int64_t game = 0;
  Position from_position;
  Tiles tiles;
  Position to_position;
  dto::BoardMessageDto message{};

  void Columns(const auto& column) {
    column("game", game);
    column("from_position", from_position);
    column("tiles", tiles);
    column("to_position", to_position);
    column("message", message);
  }
};

/// A line in the chat room of a game.
struct ChatMessage {
  static constexpr auto kTable = "chat_messages";
  static constexpr auto kIndexes = "game writer";

  int64_t id = 0;
  int64_t game = 0;
  int64_t writer = 0;
  QString content;
  int64_t sent_at = 0;

  void Columns(const auto& column) {
    column("game", game);
    column("writer", writer);
    column("content", content);
    column("sent_at", sent_at);
  }
};

}  // namespace tavlin::server
