#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "local_server/messages.h"

namespace tavlin::server {

struct World;

/// How many of the answers to keyed requests are kept, and in how many bytes of their bodies; see
/// AnswerOnce for what gives way past each bound.
struct AnswerRoom {
  /// Of one player id, or of all the requests made before a sign-in. More than one act a second
  /// for an hour, each the size of a game's answer (under a kilobyte): no person meets either in
  /// an hour of play.
  int per_player = 4000;
  int64_t bytes_per_player = 4 << 20;
  /// Of all the ids that named a player, or none, when the request came.
  int in_all = 100'000;
  int64_t bytes_in_all = 64 << 20;
  /// A player with fewer answers kept than this (some minutes of play) may go on past the two
  /// bounds above, by up to a quarter of each: a flood of accounts that keep many answers leaves
  /// room for everybody else, and one of accounts that keep few needs hundreds of them.
  int small_share = 100;
  /// Of all the ids that named nobody: any program may send those, so they have a pool of their
  /// own and never take the room of a player's answers.
  int of_strangers = 4000;
  int64_t bytes_of_strangers = 4 << 20;
};

struct ServerOptions {
  /// Where the database is kept; it is created if need be. Empty keeps everything in memory.
  QString data_folder;
  /// Decides every rack, every move of the server's own players, friend codes and guests' names.
  /// Player ids come from the system's random source and never from the seed.
  int64_t seed = 0;
  /// Milliseconds since 1970, UTC. Empty is the system's clock.
  std::function<int64_t()> clock;
  /// Names from Scenarios(), separated by commas, to apply to every new account.
  QString scenario;
  /// What picture addresses start with. An HttpFront replaces it with its own address.
  QString base_url = "http://127.0.0.1";
  /// The Api-Key that the analytics collector asks for.
  QByteArray collector_key = "tavlin-local";
  AnswerRoom answer_room;
  /// New accounts, of guests or through a sign-in, in any minute. A person makes one on a device,
  /// and a program that makes thousands would fill the database.
  int sign_ups_per_minute = 30;
};

/// The whole game server as a function from request to reply. It has no thread and no timer:
/// whatever has fallen due on its clock (a time-out, the computer's move) happens at the next
/// request. Any thread may call it.
class GameServer {
 public:
  /// Throws a std::exception for an unknown scenario or a database that cannot be opened.
  explicit GameServer(ServerOptions options);
  ~GameServer();

  /// Never throws and never waits, not even for a push poll.
  Reply Handle(const Request& request);

  /// Whether anything that may have left a push message happened since `seen`, which it then
  /// moves on: a request that was answered, or a game that fell due. -1 for "not known yet".
  /// Cheap enough to ask often.
  bool HasNewsSince(int64_t& seen);

  void SetBaseUrl(const QString& url);

  /// The latest analytics batches that the collector accepted, unzipped, the oldest first.
  std::vector<QByteArray> CollectedBatches();

 private:
  std::mutex mutex_;
  std::function<int64_t()> clock_;
  std::unique_ptr<World> world_;
  /// Requests answered, or games caught up with, so far.
  int64_t changes_ = 0;
  /// On `clock_`; 0 when no game is waiting for a time.
  int64_t next_due_ms_ = 0;
};

}  // namespace tavlin::server
