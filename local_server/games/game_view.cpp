// The replies about a game.

#include "local_server/games/game_view.h"

#include "local_server/games/turn_view.h"
#include "local_server/rules/move_search.h"
#include "local_server/world/ad_rewards.h"
#include "local_server/world/lists.h"
#include "local_server/world/players.h"

namespace tavlin::server {

// Callers use the empty string as the sign that there is no chat, as PushChatBlockers does.
QString RoomId(const Game& game) {
  return game.IsPassAndPlay() || game.IsAgainstComputer() ? "" : QString::number(game.id);
}

// Keeps its own copies of the game and of the viewer, so changes made to either afterwards do not
// show. Build the view once the request's changes are done. Turns and the other player are still
// read from the world at each call.
GameView::GameView(World& world, Game game, int64_t viewer, bool end_seen)
    : world_(world),
      game_(std::move(game)),
      viewer_(world.players.Get(viewer)),
      seat_(game_.SeatOf(viewer)),
      end_seen_(end_seen) {}

// Flattens Info and NewState into the one object that a new game is answered with. Each player's
// entry joins the lasting part, such as name and colour, with the score and star of the current
// position.
dto::GameDataResponseDto GameView::Created() const {
  const dto::GameInfo info = Info();
  const dto::NewGameState state = NewState();
  const auto attributes = [](const dto::PlayerInfoDto& who, const dto::PlayerScoreDto& points) {
    return dto::PlayerAttributesDto{points.score, points.star,  who.name, who.color,
                                    who.picture,  who.publicId, who.level};
  };
  return {.id = info.id,
          .configuration = info.boardConfig,
          .totalPoints = info.totalPoints,
          .rack = RackView(game_.position.rack),
          .activePlayer = state.activePlayer,
          .playerIndex = info.playerIndex,
          .player1 = attributes(*info.player1, *state.player1),
          .player2 = attributes(*info.player2, *state.player2),
          .board = BoardView(game_.position.board),
          .type = info.type,
          .locale = info.locale,
          .playState = state.playState,
          .version = state.version,
          .boardMessage = state.boardMessage,
          .owner = info.owner,
          .accepted = game_.phase == Phase::kRunning,
          .playMoveTimeLimitUtcUnixTimestamp = game_.deadline,
          .betPrice = game_.bet.price,
          .betGain = game_.bet.gain,
          .state = state.state,
          .roomId = info.roomId,
          .creationUnixTimestamp = info.creationUnixTimestamp,
          .amountSkipAvailable = info.amountSkipAvailable,
          .bet = info.bet,
          .postPlayAction = PostPlayActions()};
}

// Played's answer, plus any help already paid for. The help is worked out again from the position
// at each load, so a player who leaves and comes back during the turn sees it again without paying
// twice.
dto::GameDataWithReplayResponseDto GameView::Loaded() const {
  const dto::PlayWord2ResponseDto played = Played();
  dto::GameDataWithReplayResponseDto loaded{
      played.info,        played.oldState,       played.newState,      played.delta,
      played.playerLevel, played.jokerAdsAmount, played.postPlayAction};
  // Help belongs to the player to move, and is held back while a refused word waits for a joker or
  // a skip.
  if (IsViewersTurn() && !game_.IsOver() && !game_.word_refused) {
    if (game_.hint_bought) loaded.gameHint = Hint();
    if (game_.autoplay_bought) loaded.gameAutoPlay = AutoPlay();
  }
  return loaded;
}

// Describes the step from the position before the latest turn to the present one, so the client
// can show what changed. It reads that turn from the world, so the turn must be stored before this
// is called.
dto::PlayWord2ResponseDto GameView::Played() const {
  dto::PlayWord2ResponseDto played{.valid = true,
                                   .newState = NewState(),
                                   .info = Info(),
                                   .playerLevel = LevelOf(viewer_),
                                   .jokerAdsAmount = VideosLeft(world_, viewer_.id, kWrongWordAd),
                                   .postPlayAction = PostPlayActions()};
  // Ids grow with each turn, so the highest is the latest.
  if (const auto last = world_.turns.First("game = ? ORDER BY id DESC LIMIT 1", {game_.id})) {
    played.oldState = OldStateView(last->from_position, last->tiles);
    played.delta = DeltaView(*last);
  } else {
    // Before the first turn the old state is the present position, and its active player is -1,
    // which is neither of the seats 0 and 1.
    played.oldState = OldStateView(game_.position);
    played.oldState->activePlayer = -1;
  }
  if (game_.IsOver()) {
    // A game can end without a single turn, for instance when it is rejected, and then there is no
    // delta yet to hold the events.
    played.delta = played.delta.OrEmpty();
    played.delta->events.push_back(Finished());
    // The winner hears of the gain in the first answer that tells them of the end, and only there.
    if (!end_seen_ && game_.IsDecided() && game_.winner == seat_ && game_.bet.gain > 0) {
      // Follows the Finished event in the list. A loser, an undecided game and a bet without gain
      // never get here.
      played.delta->events.push_back(dto::GainDto{game_.bet.gain});
    }
  }
  return played;
}

// One row of the player's list of games, told from their side: yours is the viewer's seat and
// theirs is the other.
dto::ListGameItemDto GameView::Listed() const {
  using enum dto::PlayerGameStatusDto;
  const dto::GameInfo info = Info();
  const dto::PlayerInfoDto& opponent = *(seat_ == 0 ? info.player2 : info.player1);
  // Here accepted goes by the order of the phases, while Created asks for kRunning alone, so
  // moving a phase in the enum can change this row. The time left stops at zero: a deadline of 500
  // seen at 600 gives 0, not -100.
  return {.id = game_.id,
          .opponentName = opponent.name,
          .yourScore = game_.position.scores[seat_],
          .theirScore = game_.position.scores[1 - seat_],
          .theirColor = opponent.color,
          .type = game_.type,
          .opponentPicture = opponent.picture,
          .accepted = game_.phase >= Phase::kRunning,
          .locale = game_.locale,
          .version = game_.version,
          // An end that the player has not seen is theirs to look at.
          .isActivePlayer = IsViewersTurn() || game_.IsOver(),
          .owner = info.owner,
          .betPrice = game_.bet.price,
          .playMoveTimeLimitUtcUnixTimestamp = game_.deadline,
          .betGain = game_.bet.gain,
          .state = Status(),
          .previousGameId = game_.previous_game,
          .haveToBet = !game_.seats[seat_].paid,
          .roomId = info.roomId,
          .mediumOpponentPicture = opponent.pictureMedium,
          .opponentLevel = opponent.level,
          .opponentPublicId = opponent.publicId,
          .lastPlayedTimestamp = game_.played_at,
          .playMoveTimeLimit = std::max<int64_t>(0, game_.deadline - world_.Now()),
          .yourStatus = !game_.IsDecided() ? NONE : (game_.winner == seat_ ? WINNER : LOOSER),
          .betType = game_.bet.type,
          .betInfo = info.bet,
          .turnDuration = game_.bet.turn_seconds};
}

// Gives the start of the game and then one step for each stored turn, from the oldest to the
// newest.
dto::GameReplayResponseDto GameView::Replay() const {
  const std::vector<Turn> turns = world_.turns.Where("game = ? ORDER BY id", {game_.id});
  // The first turn remembers the position it was played from, which is the start. With no turns
  // yet the present position is the start, and the list of steps is empty.
  const Position& start = turns.empty() ? game_.position : turns.front().from_position;
  const dto::PlayerInfoDto one = PlayerInfo(0);
  const dto::PlayerInfoDto two = PlayerInfo(1);
  // These values are matched by place, not by name, so their order must stay that of the DTO's
  // fields.
  return {dto::GameReplayStartStateResponseDto{kWinningScore, game_.bet.gain, one.name, one.picture,
                                               one.color, one.level, two.name, two.picture,
                                               two.color, two.level, seat_, start.active,
                                               RackView(start.rack), one.publicId, two.publicId},
          ListOf(turns, [](const Turn& turn) {
            return dto::GameReplayStepResponseDto{NewStateView(turn.to_position, turn.message),
                                                  DeltaView(turn)};
          })};
}

// Searches the whole position anew at each call, with the word list of the game's locale. When no
// move is found an empty Move stands in, so both kinds of help come back with empty lists instead
// of failing.
Tiles GameView::BestTiles() const {
  return BestMove(WordList::For(game_.locale.toStdString()), game_.position).value_or(Move()).tiles;
}

// Gives away only the squares of the best move, not its letters. Whether the hint was paid for is
// not checked here; Loaded looks at that first.
dto::GameHintResponseDto GameView::Hint() const {
  return {game_.id, game_.version, viewer_.id, ListOf(BestTiles(), [](const Tile& tile) {
            return dto::HintDto{tile.x, tile.y};
          })};
}

// Unlike the hint, this gives the tiles themselves. It leaves the position as it is: nothing is
// played here.
dto::GameAutoPlayResponseDto GameView::AutoPlay() const {
  return {game_.id, viewer_.id, TilesView(BestTiles())};
}

}  // namespace tavlin::server
