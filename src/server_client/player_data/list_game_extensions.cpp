/*
 * Finds, edits and orders the games of a list that is split by whose move it is, and remembers
 * when turns end. The edits start from `FindGame`; `UpdateGame` and `OnAutoSkip` then change the
 * item and let `FixPlayerTurn` bring it to the side that matches `isActivePlayer`. The end dates
 * live apart from the list, in one global table.
 */
#include "server_client/player_data/list_game_extensions.h"

#include <QHash>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "foundation/time/date_time_utils.h"
#include "server_client/config/svc_config_manager.h"

namespace tavlin::ListGameExtensions {
namespace {

// A type of its own, since `Global` is asked for the table by type.
struct GamesPlayTimeLimitDateTimes : QHash<qint64, QDateTime> {};

dto::List<dto::ListGameItemDto>& Side(dto::ListGameResponseDto& list, bool yourMove) {
  return yourMove ? list.yourMoves : list.theirMoves;
}

}  // namespace

// Your moves are searched first, so a game on both sides is reported as yours. Null entries are
// skipped.
std::optional<GameListSearchResult> FindGame(const GameList& list, qint64 gameId) {
  if (!list) return std::nullopt;
  for (const bool yourMove : {true, false}) {
    for (const auto& game : Side(*list, yourMove)) {
      if (game && game->id == gameId) return GameListSearchResult{game, yourMove};
    }
  }
  return std::nullopt;
}

std::optional<GameListSearchResult> UpdateGame(const GameList& list, qint64 gameId,
                                               dto::Ref<dto::GameStateDto> state, int version,
                                               int yourScore, int theirScore, bool yourTurn) {
  auto found = FindGame(list, gameId);
  if (!found) return std::nullopt;

  dto::ListGameItemDto& game = *found->Item;
  game.state = std::move(state);
  game.version = version;
  game.yourScore = yourScore;
  game.theirScore = theirScore;
  game.isActivePlayer = yourTurn;
  // Needs the new `isActivePlayer` set above. `found` is not adjusted: a game that goes from your
  // moves to theirs is still returned with `YourMove` true.
  FixPlayerTurn(*list, *found);
  return found;
}

std::optional<GameListSearchResult> OnAutoSkip(const GameList& list, qint64 gameId, bool yourTurn,
                                               qint64 deadlineUnixSeconds) {
  auto found = FindGame(list, gameId);
  if (!found) return std::nullopt;

  // Sets the absolute deadline only; `playMoveTimeLimit`, the seconds left that `Compare` and
  // `SaveTurnEndDate` read, keeps its value.
  found->Item->playMoveTimeLimitUtcUnixTimestamp = deadlineUnixSeconds;
  found->Item->isActivePlayer = yourTurn;
  FixPlayerTurn(*list, *found);
  return found;
}

std::optional<GameListSearchResult> RemoveGame(const GameList& list, qint64 gameId) {
  auto found = FindGame(list, gameId);
  // The result keeps its own reference to the item, so the caller can still read the removed game.
  if (found) std::erase(Side(*list, found->YourMove), found->Item);
  return found;
}

void FixPlayerTurn(dto::ListGameResponseDto& list, const GameListSearchResult& game) {
  if (game.Item->type == dto::GameTypeDto::PASS_AND_PLAY) return;
  // A game already on the right side keeps its position there.
  if (game.Item->isActivePlayer == game.YourMove) return;

  std::erase(Side(list, game.YourMove), game.Item);
  auto& destination = Side(list, game.Item->isActivePlayer);
  destination.insert(destination.begin(), game.Item);
}

std::weak_ordering Compare(const dto::ListGameItemDto& a, const dto::ListGameItemDto& b) {
  // `false` orders before `true`, so a game with an outcome follows one without. Two with an
  // outcome are equivalent, whatever their time; otherwise 30 seconds left comes before 500.
  if (HasWinner(a) || HasWinner(b)) return HasWinner(a) <=> HasWinner(b);
  return a.playMoveTimeLimit <=> b.playMoveTimeLimit;
}

bool HasWinner(const dto::ListGameItemDto& game) {
  return game.yourStatus != dto::PlayerGameStatusDto::NONE;
}

bool IsWaiting(const dto::Ref<dto::GameStateDto>& state) {
  return state && state->value.Is<dto::WaitingForInitialMoveState, dto::WaitingForAcceptanceState,
                                  dto::WaitingForOpponentState>();
}

// A state with an empty value is neither waiting nor accepted, hence the separate check.
bool IsAccepted(const dto::Ref<dto::GameStateDto>& state) {
  return state && state->value && !IsWaiting(state);
}

bool IsAccepted(const dto::ListGameItemDto& game) {
  return game.accepted || IsAccepted(game.state);
}

// A game without a state counts as unfinished.
bool IsFinished(const dto::ListGameItemDto& game) { return game.state && game.state->isFinished; }

bool ShowAlertPlayTime(const dto::ListGameItemDto& game) {
  // With a configured delay of 3600, a game with 3600 seconds left alerts, while 3601 and 0 do
  // not.
  const auto secondsLeft = static_cast<double>(game.playMoveTimeLimit);
  return secondsLeft > 0 &&
         secondsLeft <= SvcConfigManager::Instance().ShowAlertPlayTimeDelayInSeconds();
}

void SaveTurnEndDate(const dto::ListGameItemDto& game) {
  // Read once, so that the end date and the log share one moment: 90 seconds left at 12:00:00
  // gives 12:01:30.
  const QDateTime now = Time::UtcNow().toLocalTime();
  const QDateTime end = now.addSecs(game.playMoveTimeLimit);
  Global<GamesPlayTimeLimitDateTimes>().insert(game.id, end);
  Log::Info("SaveTurnEndDate id: {0}, playMoveTimeLimit: {1}, now: {3}, date: {2}", game.id,
            game.playMoveTimeLimit, end.toString(Qt::ISODate), now.toString(Qt::ISODate));
}

QDateTime GetTurnEndDate(const dto::ListGameItemDto& game) {
  const QDateTime earliest =
      DateTimeUtils::DateTimeUtcFromUnixUtcTimeMillis(DateTimeUtils::kMinUnixMillis);
  return Global<GamesPlayTimeLimitDateTimes>().value(game.id, earliest);
}

// Saving only adds or replaces dates, and `RemoveGame` leaves them alone, so this is what drops
// those of games no longer listed.
void ClearTurnEndDates() { Global<GamesPlayTimeLimitDateTimes>().clear(); }

}  // namespace tavlin::ListGameExtensions
