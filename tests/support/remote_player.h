#pragma once

#include "protocol/dto/accounts.h"
#include "protocol/dto/game.h"
#include "protocol/dto/game_list.h"
#include "support/app.h"

namespace tavlin::test {

/// A second person, who talks to the app's server from another device.
class RemotePlayer {
 public:
  RemotePlayer(App& app, const QString& name);
  /// The app's own player, on a second device.
  static RemotePlayer OnAnotherDevice(App& app);

  QString public_id() const { return account_.publicId; }

  /// Challenges the app's player and passes the first turn, which delivers the invitation.
  qint64 Invite(const QString& locale = "en_US");
  /// Takes the empty seat of a game of that bet, as a stranger who chose the same; returns its id.
  qint64 JoinBet(const QString& bet_id, const QString& locale = "en_US");
  /// Pays the stake if that is still due, and passes the turn.
  void Pass(qint64 game_id);
  void PlayBestMove(qint64 game_id);
  void Resign(qint64 game_id);
  void Say(qint64 game_id, const QString& message);
  void LockChat(qint64 game_id);
  void SetPrivateAccount(bool is_private);
  void Rename(const QString& name);
  /// Blocks the player of that code, which ends their games together.
  void Block(const QString& public_id);

  dto::ListGameResponseDto Games();
  /// The type of each push message that has reached this player.
  QList<int> Pushes();

 private:
  explicit RemotePlayer(App& app) : app_(app) {}

  /// Throws when the server refuses.
  template <typename Reply>
  Reply Ask(const QString& path, const QString& query = {});
  dto::GameDataWithReplayResponseDto Load(qint64 game_id);

  App& app_;
  dto::FacebookConnectResponseDto account_;
};

/// The coins of the app's player as the server counts them.
int CoinsOnServer(App& app);

}  // namespace tavlin::test
