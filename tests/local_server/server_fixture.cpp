/*
 * Drives a GameServer inside the test process, handing requests straight to its Handle method. Get
 * builds a request, Call adds the player and the locale and expects status 200, and the typed
 * helpers turn the body into objects. The server reads its time from the fixture, so tests decide
 * when it passes. PositionOf rebuilds a board and rack from a loaded game, which lets Choose and
 * Play pick real moves.
 */
#include "local_server/server_fixture.h"

#include <QBuffer>
#include <QImage>

#include <set>

namespace tavlin::test {
namespace {

/// The client posts these as forms, and asks for all else by GET.
bool IsPosted(const QString& path) {
  // Full paths with the /rest prefix, because the check is made on what Get receives, after Call
  // has added it.
  static const std::set<QString> kPosted{"/rest/player/auth/apple", "/rest/player/auth/apple/quick",
                                         "/rest/player/auth/google", "/rest/player/update/picture"};
  return kPosted.contains(path);
}

}  // namespace

// A large one has one bit a pixel, which keeps it quick to make and small to send.
QByteArray Picture(QSize size, const char* format, QColor colour) {
  // At 1000 by 1000 pixels the image still has full colour; one more column makes it one bit a
  // pixel.
  QImage image(
      size, size.width() * size.height() > 1'000'000 ? QImage::Format_Mono : QImage::Format_RGB32);
  // A new QImage holds uninitialised memory, so it has to be filled before it is saved.
  image.fill(colour);
  QBuffer bytes;
  image.save(&bytes, format);
  return bytes.data();
}

server::Position PositionOf(const LoadedGame& game) {
  const auto letter = [](const QString& text) { return text.at(0).toLatin1(); };
  const dto::DeltaGameState& delta = game.delta.OrEmpty();
  const dto::NewGameState& state = *game.newState;
  // Scores, stars and the active seat come from the new state, while board and rack are replayed
  // below from the old state and the delta.
  server::Position position{.active = state.activePlayer,
                            .scores = {state.player1->score, state.player2->score},
                            .stars = {state.player1->star, state.player2->star}};

  for (const auto& old : game.oldState->board) {
    position.board.Put({old->x, old->y, letter(old->character)}, old->owner);
  }
  // Put after the old board, so that a stolen letter changes its owner. Both kinds belong to
  // whoever was active before the move.
  for (const auto& list : {delta.pendingLetters, delta.stolenLetters}) {
    for (const auto& won : list) {
      position.board.Put({won->x, won->y, letter(won->character)}, game.oldState->activePlayer);
    }
  }
  // Must follow the letters above, since a reset also sweeps away those just laid.
  if (delta.events.Find<dto::BoardResetedDto>()) position.board = {};

  const auto reset = delta.events.Find<dto::RackResetedDto>();
  // A reset rack replaces the old one entirely; the newly drawn letters are added in either case.
  for (const auto& list : {reset ? reset->rack : game.oldState->rack, delta.newLetters}) {
    for (const auto& tile : list) position.rack += letter(tile->value);
  }
  return position;
}

void ServerTest::Start(server::ServerOptions options) {
  // The clock belongs to the fixture, so time goes on from where it was when a test restarts the
  // server.
  options.clock = [this] { return now_ms_.load(); };
  // Destroyed before the new one is built. Assigning directly would construct first, and two
  // servers would share a data folder for a moment.
  server_.reset();
  server_ = std::make_unique<server::GameServer>(options);
  last_push_.clear();
}

server::Reply ServerTest::Get(const QString& path, const Parameters& parameters) {
  server::Request request{.method = IsPosted(path) ? "POST" : "GET", .path = path};
  if (!language_.isEmpty()) request.headers["Accept-Language"] = language_;
  for (const auto& [key, value] : parameters) request.parameters[key] = value.toByteArray();
  return server_->Handle(request);
}

QByteArray ServerTest::Call(const Account& who, const QString& path, Parameters parameters) {
  parameters.insert({{"playerId", who.id}, {"locale", "en_US"}});
  const server::Reply reply = Get("/rest" + path, parameters);
  // Status 200 does not mean that the action was granted: a refusal can come in the body, where
  // CodeOf looks for it and returns an empty string if there is none.
  EXPECT_EQ(reply.status, 200) << path.toStdString();
  return reply.body;
}

std::string ServerTest::CodeOf(const QByteArray& reply) {
  if (!PruvelHelper::Holds<dto::ErrorResponseDto>(reply)) return {};
  return PruvelHelper::deserialize<dto::ErrorResponseDto>(reply)->code.toStdString();
}

Account ServerTest::SignUp() {
  // No player exists yet, so an empty Account asks. The udid is the same for all, yet each sign-up
  // without a key gives a new account.
  const auto who = Ask<Account>({}, "/facebook/connect/fbid", {{"udid", "device"}});
  // The public id doubles as the push token, and Pushes polls with it.
  Ask(who, "/settings/push/android", {{"registrationId", who.publicId}, {"accept", "True"}});
  return who;
}

dto::UserInventoryResponseDto ServerTest::Purse(const Account& who) {
  return Ask<dto::UserInventoryResponseDto>(who, "/player/inventory");
}

std::vector<QJsonObject> ServerTest::Pushes(const Account& who) {
  // Starts at 0 for an account not polled before and moves on with each message, so a push is
  // returned once. PushTypes draws on the same position.
  qint64& last = last_push_[who.publicId];
  const QByteArray json = Get("/push/poll", {{"token", who.publicId}, {"after", last}}).body;
  const QJsonArray messages = QJsonDocument::fromJson(json)["messages"].toArray();
  std::vector<QJsonObject> pushes;
  for (const QJsonValue& message : messages) {
    last = message["id"].toInteger();
    pushes.push_back(message["data"].toObject());
  }
  return pushes;
}

std::vector<int> ServerTest::PushTypes(const Account& who) {
  std::vector<int> types;
  for (const QJsonObject& push : Pushes(who)) types.push_back(push["t"].toString().toInt());
  return types;
}

qint64 ServerTest::Create(const Account& who, const QString& kind, Parameters parameters) {
  return Ask<dto::GameDataResponseDto>(who, "/game/new/" + kind, parameters).id;
}

qint64 ServerTest::Meet(const Account& host, const Account& guest) {
  const qint64 game = Create(host, "bet_and_win");
  // The guest's identical request must land in the host's waiting game.
  EXPECT_EQ(Create(guest, "bet_and_win"), game);
  return game;
}

LoadedGame ServerTest::Load(const Account& who, qint64 game) {
  return Ask<LoadedGame>(who, "/game/load2", {{"gameId", game}});
}

dto::ListGameResponseDto ServerTest::List(const Account& who) {
  return Ask<dto::ListGameResponseDto>(who, "/game/list");
}

Parameters ServerTest::Turn(const Account& who, qint64 game, const server::Tiles& tiles) {
  return {{"gameId", game},
          {"gameVer", Load(who, game).newState->version},
          {"word", QString::fromStdString(FormatTiles(tiles))}};
}

server::Tiles ServerTest::Choose(const Account& who, qint64 game, int level) {
  const LoadedGame loaded = Load(who, game);
  const auto& words = server::WordList::For(loaded.info->locale.toStdString());
  // Seeded with the game id, so the same position gives the same choice. No possible move gives
  // empty tiles, which Play sends as a skip.
  return ChooseMove(words, PositionOf(loaded), level, {game}).value_or(server::Move()).tiles;
}

server::Tiles ServerTest::Gibberish(const Account& who, qint64 game) {
  std::string rack = PositionOf(Load(who, game)).rack;
  std::ranges::sort(rack);
  // Sorting gives a fixed start, and the orderings are tried in turn until the first two letters
  // form no English word. The two cells lie at the centre, so this suits an opening board.
  while (server::WordList::For("en_US").Contains(rack.substr(0, 2))) {
    std::ranges::next_permutation(rack);
  }
  return {{4, 4, rack[0]}, {5, 4, rack[1]}};
}

dto::PlayWord2ResponseDto ServerTest::Play(const Account& who, qint64 game, int level) {
  const server::Tiles tiles = Choose(who, game, level);
  return Ask<dto::PlayWord2ResponseDto>(who, tiles.empty() ? "/play/skip2" : "/play/word2",
                                        Turn(who, game, tiles));
}

}  // namespace tavlin::test
