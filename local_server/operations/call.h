#pragma once

#include "local_server/messages.h"
#include "local_server/world/world.h"

namespace tavlin::server {

using Parameters = std::map<QString, QByteArray>;

/// The request's parameters, with those of its query and of a form body decoded; empty when there
/// are more than kMostParameters, which it counts before it decodes any. Takes no lock.
std::optional<Parameters> DecodeParameters(const Request& request);

/// A parameter as Call::Text and Call::Number read it, for what is answered without a Call.
QString TextOf(const Parameters& parameters, const QString& key, int longest);
int64_t NumberOf(const Parameters& parameters, const QString& key);

/// The human player whom the parameters name, as Call::FindCaller finds them; none for an id that
/// is missing, malformed or names nobody.
std::optional<Player> FindCaller(World& world, const Parameters& parameters);

/// One request as an operation sees it. Every accessor refuses what is missing, malformed or too
/// long.
class Call {
 public:
  static constexpr int kLongestText = 256;

  /// The parameters are decoded, and the body is as the route reads it.
  Call(World& its_world, const Request& its_request, server::Parameters parameters,
       QByteArray its_body);

  bool Has(const QString& key) const { return parameters_.contains(key); }
  const QByteArray& Bytes(const QString& key) const;
  QString Text(const QString& key, int longest = kLongestText) const;
  int64_t Number(const QString& key) const;
  bool Flag(const QString& key) const;

  /// Empty for a parameter that is missing.
  QString OptionalText(const QString& key) const { return Has(key) ? Text(key) : QString(); }

  /// Decoded, whatever way they came.
  const server::Parameters& Parameters() const { return parameters_; }

  /// Empty for a header that is missing.
  QByteArray Header(const QByteArray& name) const;

  /// The player whom "playerId" names, if it names one.
  std::optional<Player> FindCaller() const;

  /// The client asks for much before anybody has signed in, with the id 0.
  bool IsAnonymous() const { return !Has("playerId") || Number("playerId") <= 0; }

  Player Caller() const;

  /// For operations that only read: before the sign-in, a player who has nothing.
  Player CallerOrNobody() const { return IsAnonymous() ? Player() : Caller(); }

  /// The player whose public id the parameter holds.
  Player Opponent(const QString& key = "opponentId") const;

  /// One of the caller's games.
  Game OwnGame(const QString& key = "gameId") const;

  World& world;
  const Request& request;
  /// The request's, or what the route made of it before the lock, such as a batch unzipped.
  const QByteArray body;

 private:
  server::Parameters parameters_;
};

}  // namespace tavlin::server
