#pragma once

#include <deque>

#include "local_server/game_server.h"
#include "local_server/rules/dice.h"
#include "local_server/store/game_records.h"
#include "local_server/store/records.h"
#include "local_server/store/table.h"
#include "local_server/world/refusal.h"
#include "local_server/world/tongue.h"

namespace tavlin::server {

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

/// What chance is asked for. Each purpose has sequences of its own.
enum class Chance { kAccount, kRack, kMachineMove, kOpponent, kLeagueScore };

/// All that an operation can see and change: the stored records, and the time and the language of
/// its request.
struct World : Database {
  explicit World(ServerOptions server_options)
      : Database(server_options.data_folder), options(std::move(server_options)) {}

  int64_t Now() const { return now_ms / 1000; }

  Dice Roll(Chance purpose, int64_t subject, int64_t occasion = 0) const {
    return {options.seed, static_cast<int64_t>(purpose), subject, occasion};
  }

  /// The address of a stored picture path, for this launch.
  QString Url(const QString& path) const {
    return path.startsWith('/') ? options.base_url + path : path;
  }

  ServerOptions options;
  int64_t now_ms = 0;
  /// Whoever asks reads the reply in it.
  Tongue tongue = Tongue::kEnglish;
  /// The accounts that requests made: when, for those of the latest minute, the oldest first,
  /// and how many since the start.
  struct SignUps {
    std::deque<int64_t> latest;
    int64_t made = 0;
  } sign_ups;

  Table<Player> players{*this};
  Table<Relation> relations{*this};
  Table<Upload> uploads{*this};
  Table<WrongWord> wrong_words{*this};
  Table<Game> games{*this};
  Table<Turn> turns{*this};
  Table<ChatMessage> chat{*this};
  Table<Reward> rewards{*this};
  Table<AdView> ad_views{*this};
  Table<Tournament> tournaments{*this};
  Table<Entry> entries{*this};
  Table<PushMessage> push_messages{*this};
  Table<Batch> batches{*this};
  Table<Answer> answers{*this};
};

}  // namespace tavlin::server
