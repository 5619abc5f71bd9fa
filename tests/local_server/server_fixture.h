#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QVariant>

#include <atomic>

#include "local_server/game_server.h"
#include "local_server/rules/move_search.h"
#include "protocol/dto/accounts.h"
#include "protocol/dto/acknowledgement.h"
#include "protocol/dto/error.h"
#include "protocol/dto/game.h"
#include "protocol/dto/game_list.h"
#include "protocol/dto/inventory.h"
#include "protocol/dto/moves.h"
#include "protocol/pruvel_helper.h"

namespace tavlin::test {

using Parameters = std::map<QString, QVariant>;
using Account = dto::FacebookConnectResponseDto;
using LoadedGame = dto::GameDataWithReplayResponseDto;

inline constexpr int kStartingCoins = 1000;
inline constexpr int kStartingJokers = 10;
inline constexpr int kDay = 24 * 60 * 60;

/// A picture of one colour in a format that Qt writes, such as "JPEG" or "PNG".
QByteArray Picture(QSize size = {16, 16}, const char* format = "JPEG", QColor colour = Qt::red);

/// The position that a client arrives at by applying a reply's delta to its old state.
server::Position PositionOf(const LoadedGame& game);

/// A server on a clock that stands still, and the protocol's side of talking to it.
class ServerTest : public testing::Test {
 protected:
  ServerTest() { Start(); }

  /// Replaces the server.
  void Start(server::ServerOptions options = {});
  void Wait(int seconds) { now_ms_ += int64_t{seconds} * 1000; }

  /// By the method that the client asks with.
  server::Reply Get(const QString& path, const Parameters& parameters = {});
  QByteArray Call(const Account& who, const QString& path, Parameters parameters);

  /// Throws when the reply is an error.
  template <class Dto = dto::DefaultResponseDto>
  Dto Ask(const Account& who, const QString& path, const Parameters& parameters = {}) {
    const QByteArray reply = Call(who, path, parameters);
    if (const std::string code = CodeOf(reply); !code.empty()) {
      throw std::runtime_error(path.toStdString() + " was refused with " + code);
    }
    return *PruvelHelper::deserialize<Dto>(reply);
  }

  /// The error code; empty for a success.
  std::string Error(const Account& who, const QString& path, const Parameters& parameters = {}) {
    return CodeOf(Call(who, path, parameters));
  }

  /// A new guest, whose push token is their public id.
  Account SignUp();
  dto::UserInventoryResponseDto Purse(const Account& who);

  /// The data of the player's push messages since the last call.
  std::vector<QJsonObject> Pushes(const Account& who);
  std::vector<int> PushTypes(const Account& who);

  qint64 Create(const Account& who, const QString& kind, Parameters parameters = {});
  /// A game that both have paid for, with the host to move.
  qint64 Meet(const Account& host, const Account& guest);
  LoadedGame Load(const Account& who, qint64 game);
  dto::ListGameResponseDto List(const Account& who);

  /// The parameters of a turn in the game's current version.
  Parameters Turn(const Account& who, qint64 game, const server::Tiles& tiles = {});
  server::Tiles Choose(const Account& who, qint64 game, int level = server::kTopLevel);
  /// Two letters on the centre that are no word.
  server::Tiles Gibberish(const Account& who, qint64 game);
  /// Skips when there is no move.
  dto::PlayWord2ResponseDto Play(const Account& who, qint64 game, int level = server::kTopLevel);

  /// The Accept-Language of every request; none when empty.
  QByteArray language_;
  /// Atomic, since a poll held by the server's own threads reads it while a test moves it.
  std::atomic<int64_t> now_ms_{1'800'000'000'000};
  std::unique_ptr<server::GameServer> server_;

 private:
  static std::string CodeOf(const QByteArray& reply);

  std::map<QString, qint64> last_push_;
};

}  // namespace tavlin::test
