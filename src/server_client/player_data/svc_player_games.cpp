/*
 * Keeps the list of running games in order and edits it between loads. A reply passes through
 * OnDataUpdated, which sorts both halves and notes when each turn ends before listeners are told.
 * The overloads that take a server reply reduce it to one player's view and end in the same edit,
 * which raises the change event only if the list took it. While a resignation is pending, LoadData
 * does nothing, so a stale reply cannot undo the removal of the game.
 */
#include "server_client/player_data/svc_player_games.h"

#include <algorithm>

#include "engine/core/wiring.h"
#include "platform/push/push_messaging.h"
#include "protocol/dto/game.h"
#include "protocol/dto/moves.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/list_game_extensions.h"
#include "server_client/player_data/unasked_pace.h"

namespace tavlin {
namespace {

/// Also drops null entries, so that no reader of the list meets one.
void SortByUrgency(dto::List<dto::ListGameItemDto>& games) {
  // Has to come before the sort, whose comparison dereferences both entries.
  std::erase(games, nullptr);
  // Stable, so games of equal urgency keep the order in which the server sent them.
  std::stable_sort(games.begin(), games.end(), [](const auto& a, const auto& b) {
    return std::is_lt(ListGameExtensions::Compare(*a, *b));
  });
}

}  // namespace

void SvcPlayerGames::Refresh() {
  // LoadData is ignored during a resignation. The list marked as expired here is what makes the
  // load follow afterwards.
  Instance().Expire();
  Instance().LoadData();
}

void SvcPlayerGames::LoadData() {
  if (!resigning_) SvcPlayerDataDtoBase::LoadData();
}

RequestPtr SvcPlayerGames::CreateRequest() {
  return SvcNetworkServices::GetGameList(StoreReply(), RetryOnError());
}

double SvcPlayerGames::ExpirationTime() const {
  double expiration = SvcConfigManager::Instance().PlayerGamesRefreshTimeNotif();
  // Nothing else tells of a seat taken, nor, without push, of an opponent's move: a short turn
  // that waits for somebody else is asked about at its pace.
  const auto* push = Wiring::Find<IPushMessaging>();
  const bool pushed = push && push->IsDelivering();
  // The shortest pace wins and the configured time is the upper limit. With 300 configured and two
  // such games whose paces are 60 and 20, the result is 20. Games without a turn limit, finished
  // games and an empty list leave it at 300.
  for (const auto& game : Data().OrEmpty().theirMoves.NonNull()) {
    const bool untold = !pushed || ListGameExtensions::IsWaiting(game->state);
    if (untold && game->turnDuration > 0 && !ListGameExtensions::IsFinished(*game)) {
      expiration = std::min(expiration, UnaskedPace(game->turnDuration));
    }
  }
  return expiration;
}

void SvcPlayerGames::OnDataUpdated() {
  // Cleared first, so that games which have left the list keep no end date.
  ListGameExtensions::ClearTurnEndDates();
  if (const auto& list = Data()) {
    for (auto* games : {&list->theirMoves, &list->yourMoves}) {
      SortByUrgency(*games);
      for (const auto& game : *games) ListGameExtensions::SaveTurnEndDate(*game);
    }
  }
  SvcPlayerDataDtoBase::OnDataUpdated();
}

void SvcPlayerGames::ClearData() {
  // A forced logout drops a pending resignation without an answer. The next player needs a list.
  resigning_ = false;
  SvcPlayerDataDtoBase::ClearData();
}

SvcPlayerGames::Game SvcPlayerGames::Find(qint64 gameId) const {
  const auto found = ListGameExtensions::FindGame(Data(), gameId);
  return found ? found->Item : nullptr;
}

bool SvcPlayerGames::ContainsGame(qint64 gameId) const { return Find(gameId) != nullptr; }

int SvcPlayerGames::GetGamePriceToPlay(qint64 gameId) const {
  const Game game = Find(gameId);
  // 0 can mean a free game, a stake already paid or a game that is not listed; use ContainsGame to
  // tell the last apart.
  return game && game->haveToBet ? game->betPrice : 0;
}

int SvcPlayerGames::GetGameTurnDuration(qint64 gameId) const {
  return Find(gameId).OrEmpty().turnDuration;
}

// With version 7 in the list, a reply of version 6 gives false and one of version 7 gives true. A
// reply without info or state also gives true, and UpdateGameData ignores it.
bool SvcPlayerGames::IsGameUpToDate(const dto::GameDataWithReplayResponseDto& game) const {
  if (!game.info || !game.newState) return true;
  const Game listed = Find(game.info->id);
  return !listed || listed->version <= game.newState->version;
}

SvcPlayerGames::Game SvcPlayerGames::GetNextGameWithPlayersToPlay() const {
  // The list is sorted with the most urgent first, so the search from the end yields the least
  // urgent match.
  const auto& games = Data().OrEmpty().yourMoves;
  const auto next = std::find_if(games.rbegin(), games.rend(), [](const Game& game) {
    return game->type != dto::GameTypeDto::PASS_AND_PLAY &&
           game->type != dto::GameTypeDto::REMOTE_AI;
  });
  return next == games.rend() ? nullptr : *next;
}

void SvcPlayerGames::UpdateGameData(qint64 gameId, const dto::Ref<dto::GameStateDto>& state,
                                    int version, int yourScore, int theirScore, bool yourTurn) {
  if (ListGameExtensions::UpdateGame(Data(), gameId, state, version, yourScore, theirScore,
                                     yourTurn)) {
    FireDataChanged();
  }
}

void SvcPlayerGames::UpdateGameData(const dto::GameDataWithReplayResponseDto& game) {
  UpdateFromState(game.info, game.newState);
}

void SvcPlayerGames::UpdateGameData(const dto::PlayWord2ResponseDto& move) {
  UpdateFromState(move.info, move.newState);
}

void SvcPlayerGames::UpdateFromState(const dto::Ref<dto::GameInfo>& info,
                                     const dto::Ref<dto::NewGameState>& state) {
  if (!info || !state) return;
  // Seat 0 is player1 and any other seat is player2. For seat 1, with scores of 120 for player1
  // and 95 for player2 and activePlayer 1, the list gets 95 for the player, 120 for the opponent,
  // and the player's turn.
  const int seat = info->playerIndex;
  const auto& yours = seat == 0 ? state->player1 : state->player2;
  const auto& theirs = seat == 0 ? state->player2 : state->player1;
  UpdateGameData(info->id, state->state, state->version, yours.OrEmpty().score,
                 theirs.OrEmpty().score, state->activePlayer == seat);
}

void SvcPlayerGames::OnAutoSkip(qint64 gameId, bool yourTurn, qint64 deadlineUnixSeconds) {
  if (ListGameExtensions::OnAutoSkip(Data(), gameId, yourTurn, deadlineUnixSeconds)) {
    FireDataChanged();
  }
}

void SvcPlayerGames::RemoveGame(qint64 gameId) {
  if (ListGameExtensions::RemoveGame(Data(), gameId)) FireDataChanged();
}

}  // namespace tavlin
