#pragma once

#include <QByteArray>
#include <QString>

#include "local_server/store/player_record.h"

// The small records around a player.
namespace tavlin::server {

/// One player counts another as a favourite, or has blocked them.
struct Relation {
  static constexpr auto kTable = "relations";
  static constexpr auto kIndexes = "player";

  int64_t id = 0;
  int64_t player = 0;
  int64_t other = 0;
  bool blocked = false;

  void Columns(const auto& column) {
    column("player", player);
    column("other", other);
    column("blocked", blocked);
  }
};

/// A gift that waits to be accepted.
struct Reward {
  static constexpr auto kTable = "rewards";
  static constexpr auto kIndexes = "player";

  int64_t id = 0;
  int64_t player = 0;
  QString type;
  int coins = 0;
  int jokers = 0;

  void Columns(const auto& column) {
    column("player", player);
    column("type", type);
    column("coins", coins);
    column("jokers", jokers);
  }
};

/// A rewarded video that was paid out.
struct AdView {
  static constexpr auto kTable = "ad_views";
  static constexpr auto kIndexes = "player";

  int64_t id = 0;
  int64_t player = 0;
  QString category;
  int64_t day = 0;

  void Columns(const auto& column) {
    column("player", player);
    column("category", category);
    column("day", day);
  }
};

/// One of a player's latest refused words.
struct WrongWord {
  static constexpr auto kTable = "wrong_words";
  static constexpr auto kIndexes = "player";

  int64_t id = 0;
  int64_t player = 0;
  QString word;

  void Columns(const auto& column) {
    column("player", player);
    column("word", word);
  }
};

/// A profile picture, as JPEG or PNG.
struct Upload {
  static constexpr auto kTable = "uploads";
  static constexpr auto kIndexes = "player token";

  int64_t id = 0;
  int64_t player = 0;
  QByteArray bytes;
  /// The part of its address that nobody can guess, and the only one that finds it.
  QString token;

  void Columns(const auto& column) {
    column("player", player);
    column("bytes", bytes);
    column("token", token);
  }
};

/// A notification that its device has not acknowledged yet.
struct PushMessage {
  static constexpr auto kTable = "push_messages";
  static constexpr auto kIndexes = "token";

  int64_t id = 0;
  QString token;
  QByteArray json;

  void Columns(const auto& column) {
    column("token", token);
    column("json", json);
  }
};

/// An analytics batch, unzipped.
struct Batch {
  static constexpr auto kTable = "batches";
  static constexpr auto kIndexes = "digest";

  int64_t id = 0;
  QByteArray bytes;
  /// SHA-256 of the bytes.
  QByteArray digest;

  void Columns(const auto& column) {
    column("bytes", bytes);
    column("digest", digest);
  }
};

/// A league week, or a cup when it has a city.
struct Tournament {
  static constexpr auto kTable = "tournaments";
  static constexpr auto kIndexes = "";

  int64_t id = 0;
  int64_t starts_at = 0;
  int64_t ends_at = 0;
  QString city;

  bool IsCup() const { return !city.isEmpty(); }

  void Columns(const auto& column) {
    column("starts_at", starts_at);
    column("ends_at", ends_at);
    column("city", city);
  }
};

/// A player's part in a tournament.
struct Entry {
  static constexpr auto kTable = "entries";
  static constexpr auto kIndexes = "player tournament";

  int64_t id = 0;
  int64_t player = 0;
  int64_t tournament = 0;
  int level = 0;
  int score = 0;
  /// The rewards are paid, the result is sent, and the two ranks are final.
  bool settled = false;
  int pool_rank = 0;
  int top_rank = 0;

  void Columns(const auto& column) {
    column("player", player);
    column("tournament", tournament);
    column("level", level);
    column("score", score);
    column("settled", settled);
    column("pool_rank", pool_rank);
    column("top_rank", top_rank);
  }
};

/// What the server answered to a request that carried a key, so that the same request sent again
/// gets that answer without acting a second time.
struct Answer {
  static constexpr auto kTable = "answers";
  static constexpr auto kIndexes = "answered_at player stranger";

  int64_t id = 0;
  QString request_key;
  /// The player id that the request gave; 0 before the sign-in.
  int64_t player = 0;
  /// Whether that id named nobody when the request came.
  bool stranger = false;
  QString path;
  /// Of the other parameters, which a request sent again repeats.
  QByteArray fingerprint;
  int64_t answered_at = 0;
  int status = 0;
  QByteArray content_type;
  QByteArray body;

  void Columns(const auto& column) {
    column("request_key", request_key);
    column("player", player);
    column("stranger", stranger);
    column("path", path);
    column("fingerprint", fingerprint);
    column("answered_at", answered_at);
    column("status", status);
    column("content_type", content_type);
    column("body", body);
  }
};

}  // namespace tavlin::server
