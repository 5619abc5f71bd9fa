/*
 * Turns the raw parameters of a request into checked values, and those into the player and game
 * that an operation works on. DecodeParameters comes first, and its result is given to a Call or
 * straight to the free functions. The typed readers build on TextOf, which enforces presence and
 * length, and a value that fails throws a Refusal naming its key. OwnGame in turn relies on
 * Caller, so it also refuses a request without a signed-in player.
 */
#include "local_server/operations/call.h"

#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

void RequireParameter(bool condition, const QString& key, const char* fault) {
  if (!condition) throw Refusal(code::kBadRequest, key.toStdString() + " is " + fault);
}

// An upper bound on what AddEncoded will store, found without decoding: "a=1&b=2" has one
// separator and counts as 2. Empty pieces count too.
qsizetype CountFields(const QByteArray& form) { return form.isEmpty() ? 0 : form.count('&') + 1; }

// Splits and replaces '+' before percent-decoding, so that encoded separators stay in the value:
// "a=b%2Bc+d" yields "b+c d". Only the first '=' divides, and a repeated key keeps its last value.
void AddEncoded(const QByteArray& form, Parameters& parameters) {
  for (const QByteArray& pair : QByteArray(form).replace('+', ' ').split('&')) {
    const qsizetype equals = pair.indexOf('=');
    if (equals < 0) continue;
    parameters[QByteArray::fromPercentEncoding(pair.first(equals))] =
        QByteArray::fromPercentEncoding(pair.sliced(equals + 1));
  }
}

}  // namespace

std::optional<Parameters> DecodeParameters(const Request& request) {
  const bool is_form = request.content_type.startsWith("application/x-www-form-urlencoded");
  const qsizetype fields = std::ssize(request.parameters) + CountFields(request.query) +
                           (is_form ? CountFields(request.body) : 0);
  // Exactly kMostParameters still pass.
  if (fields > kMostParameters) return std::nullopt;
  // Later sources overwrite earlier ones: the body wins over the query, and the query over what
  // was already decoded.
  Parameters parameters = request.parameters;
  AddEncoded(request.query, parameters);
  if (is_form) AddEncoded(request.body, parameters);
  return parameters;
}

Call::Call(World& its_world, const Request& its_request, server::Parameters parameters,
           QByteArray its_body)
    : world(its_world),
      request(its_request),
      body(std::move(its_body)),
      parameters_(std::move(parameters)) {}

QString TextOf(const Parameters& parameters, const QString& key, int longest) {
  const auto found = parameters.find(key);
  RequireParameter(found != parameters.end(), key, "missing");
  // The byte count is tested first, so that a huge value is refused without being converted: with
  // a limit of 256, anything above 1024 bytes stops here.
  const QByteArray& bytes = found->second;
  // No character takes more than four bytes, nor less than one.
  RequireParameter(bytes.size() <= 4 * qsizetype{longest}, key, "too long");
  const QString text = QString::fromUtf8(bytes);
  RequireParameter(text.size() <= longest, key, "too long");
  return text;
}

int64_t NumberOf(const Parameters& parameters, const QString& key) {
  bool ok = false;
  const int64_t number = TextOf(parameters, key, Call::kLongestText).toLongLong(&ok);
  RequireParameter(ok, key, "not a number");
  return number;
}

// The reference points into this Call's own map and must not outlive it. No length limit applies.
const QByteArray& Call::Bytes(const QString& key) const {
  RequireParameter(Has(key), key, "missing");
  return parameters_.at(key);
}

QString Call::Text(const QString& key, int longest) const {
  return TextOf(parameters_, key, longest);
}

int64_t Call::Number(const QString& key) const { return NumberOf(parameters_, key); }

bool Call::Flag(const QString& key) const {
  const QString text = Text(key).toLower();
  RequireParameter(text == "true" || text == "false", key, "neither True nor False");
  return text == "true";
}

QByteArray Call::Header(const QByteArray& name) const {
  for (const auto& [key, value] : request.headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

std::optional<Player> FindCaller(World& world, const Parameters& parameters) {
  if (!parameters.contains("playerId")) return std::nullopt;
  bool ok = false;
  const int64_t id = TextOf(parameters, "playerId", Call::kLongestText).toLongLong(&ok);
  // A malformed number names nobody here, whereas Call::FindCaller refuses it, because IsAnonymous
  // reads it through Number.
  if (!ok || id <= 0) return std::nullopt;
  return world.players.First("secret = ? AND kind = ?", {id, Player::Kind::kHuman});
}

std::optional<Player> Call::FindCaller() const {
  if (IsAnonymous()) return std::nullopt;
  return server::FindCaller(world, parameters_);
}

Player Call::Caller() const {
  // Not kUnknownPlayer, at which the client would drop a sign-in that is under way.
  Require(!IsAnonymous(), code::kBadRequest, "nobody is signed in");
  const auto player = FindCaller();
  Require(player.has_value(), code::kUnknownPlayer, "there is no such player");
  return *player;
}

Player Call::Opponent(const QString& key) const { return PlayerByPublicId(world, Text(key)); }

// A game of other players gets the same refusal as one that does not exist.
Game Call::OwnGame(const QString& key) const {
  const auto game =
      world.games.First("id = ? AND ? IN (player0, player1)", {Number(key), Caller().id});
  Require(game.has_value(), code::kUnknownGame, "the player has no such game");
  return *game;
}

}  // namespace tavlin::server
