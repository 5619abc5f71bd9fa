/*
 * Acts for a second person by sending requests straight to the server, without the app's screens.
 * Game requests go through AskAs, which adds the player's id, throws when the answer is an error
 * and otherwise decodes it. Passing and playing a word load the game first, because the request
 * must carry the version of the state that it builds on. Pushes takes another way, since it reads
 * plain JSON from outside "/rest".
 */
#include "support/remote_player.h"

#include "foundation/model/app_context.h"
#include "protocol/dto/acknowledgement.h"
#include "protocol/dto/chat.h"
#include "protocol/dto/error.h"
#include "protocol/dto/inventory.h"
#include "protocol/dto/moves.h"
#include "protocol/dto/players.h"
#include "protocol/pruvel_helper.h"
#include "support/game_steps.h"

namespace tavlin::test {
namespace {

// Reply appears only as the return type, so callers have to name it. For player 7 and "/game/list"
// without a query, the request is "/rest/game/list?playerId=7&", with the "&" left at its end.
template <typename Reply>
Reply AskAs(App& app, qint64 player_id, const QString& path, const QString& query = {}) {
  const QByteArray reply =
      app.Get(Format("/rest{0}?playerId={1}&{2}", path, player_id, query)).body;
  // A refusal is told by the type of the body, so this comes before the reply is decoded as what
  // the caller expects.
  if (PruvelHelper::Holds<dto::ErrorResponseDto>(reply)) {
    throw Error(Format("{0} was refused: {1}", path,
                       PruvelHelper::deserialize<dto::ErrorResponseDto>(reply)->message));
  }
  return *PruvelHelper::deserialize<Reply>(reply);
}

}  // namespace

// Defined here and not in the header, which works because it is private and used by no other
// source.
template <typename Reply>
Reply RemotePlayer::Ask(const QString& path, const QString& query) {
  return AskAs<Reply>(app_, account_.id, path, query);
}

RemotePlayer::RemotePlayer(App& app, const QString& name) : app_(app) {
  // This first request goes out with the id of a still empty account. Its reply brings the id and
  // the public id that the later requests need, so it has to come before Rename.
  account_ = Ask<dto::FacebookConnectResponseDto>("/facebook/connect/fbid", "udid=" + name);
  Rename(name);
  // The public id also serves as the push token, and Pushes polls with the same one.
  Ask<dto::DefaultResponseDto>("/settings/push/android",
                               "accept=True&registrationId=" + public_id());
}

RemotePlayer RemotePlayer::OnAnotherDevice(App& app) {
  RemotePlayer player(app);
  // Only the id is filled in, so public_id() and Pushes() do not speak for the app's player on an
  // object made this way. The app must be signed in already.
  player.account_.id = AppContext::Instance().LocalPlayerId();
  return player;
}

qint64 RemotePlayer::Invite(const QString& locale) {
  const QString query = Format("opponentPublicId={0}&locale={1}",
                               AppContext::Instance().LocalPlayer()->PublicId, locale);
  const qint64 game_id = Ask<dto::GameDataResponseDto>("/game/new/friend_code", query).id;
  Pass(game_id);
  return game_id;
}

void RemotePlayer::Rename(const QString& name) {
  Ask<dto::DefaultResponseDto>("/player/update/data", "name=" + name);
}

qint64 RemotePlayer::JoinBet(const QString& bet_id, const QString& locale) {
  const QString query = Format("betId={0}&locale={1}", bet_id, locale);
  return Ask<dto::GameDataResponseDto>("/game/new/bet_and_win", query).id;
}

GameData RemotePlayer::Load(qint64 game_id) {
  return Ask<GameData>("/game/load2", Format("gameId={0}", game_id));
}

void RemotePlayer::Pass(qint64 game_id) {
  const auto game = Load(game_id);
  Ask<dto::PlayWord2ResponseDto>("/play/skip2",
                                 Format("gameId={0}&gameVer={1}", game_id, game.newState->version));
}

// Relies on LegalMoves putting the best move first. It must be this player's turn, and at(0)
// throws when there is no legal move.
void RemotePlayer::PlayBestMove(qint64 game_id) {
  const auto game = Load(game_id);
  Ask<dto::PlayWord2ResponseDto>(
      "/play/word2", Format("gameId={0}&gameVer={1}&word={2}", game_id, game.newState->version,
                            FormatTiles(LegalMoves(game).at(0).tiles)));
}

void RemotePlayer::Resign(qint64 game_id) {
  Ask<dto::GameResignResponseDto>("/play/resign", Format("gameId={0}", game_id));
}

void RemotePlayer::Say(qint64 game_id, const QString& message) {
  const auto game = Load(game_id);
  Ask<dto::ChatSendMessageResponseDto>("/chat/send2", Format("gameId={0}&roomId={1}&message={2}",
                                                             game_id, game.info->roomId, message));
}

void RemotePlayer::LockChat(qint64 game_id) {
  Ask<dto::ChatLockResponseDto>("/chat/lock", Format("roomId={0}&lock=True", game_id));
}

void RemotePlayer::SetPrivateAccount(bool is_private) {
  Ask<dto::DefaultResponseDto>("/player/update/private/account",
                               Format("isPrivateAccount={0}", is_private ? "True" : "False"));
}

void RemotePlayer::Block(const QString& public_id) {
  Ask<dto::BlockPlayerResponseDto>("/block/player", "opponentId=" + public_id);
}

dto::ListGameResponseDto RemotePlayer::Games() {
  return Ask<dto::ListGameResponseDto>("/game/list");
}

QList<int> RemotePlayer::Pushes() {
  const QByteArray json = app_.Get("/push/poll?after=0&token=" + public_id()).body;
  QList<int> types;
  for (const QJsonValue& message : QJsonDocument::fromJson(json)["messages"].toArray()) {
    // The type arrives as text inside "data": {"data": {"t": "12"}} gives 12, and a type that is
    // missing or not a number gives 0.
    types << message["data"]["t"].toString().toInt();
  }
  return types;
}

// Asks the server and not the client's own inventory, so a test can hold the one against the
// other.
int CoinsOnServer(App& app) {
  return AskAs<dto::UserInventoryResponseDto>(app, AppContext::Instance().LocalPlayerId(),
                                              "/player/inventory")
      .coinsCount;
}

}  // namespace tavlin::test
