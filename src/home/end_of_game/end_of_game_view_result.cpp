// What the end-of-game screen shows of the finished game.

#include "foundation/colors/color_util.h"
#include "foundation/localization/locale_utils.h"
#include "game_board/game_data/game_data_queries.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "home/end_of_game/end_of_game_view.h"
#include "leagues_shop/achievements/svc_play_services.h"
#include "protocol/dto/game_state.h"
#include "protocol/dto/game_status.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {
namespace {

// Seat 0 reads `player1` and any other seat `player2`, so callers must pass 0 or 1.
int ScoreAt(const GameData& game, int seat) {
  const dto::NewGameState& state = game.newState.OrEmpty();
  return (seat == 0 ? state.player1 : state.player2).OrEmpty().score;
}

// True when the finished state holds any one of the listed types: `EndedAs<dto::CanceledState,
// dto::ResignedState>` accepts either ending.
template <typename... States>
bool EndedAs(const GameData& game) {
  return game.newState.OrEmpty().state.OrEmpty().value.Is<States...>();
}

}  // namespace

void EndOfGameView::ShowResult() {
  const GameData& game = *game_;
  // A copy, since the level is overwritten from the game on the next line; the opponent is only
  // read and stays a reference.
  dto::PlayerInfoDto me = Me(game);
  me.level = game.playerLevel;
  const dto::PlayerInfoDto& opponent = Opponent(game);
  const int myScore = ScoreAt(game, Info().playerIndex);
  // Seats are 0 and 1, so `1 - playerIndex` is the other one: for index 1, my score comes from
  // `player2` and theirs from `player1`.
  const int theirScore = ScoreAt(game, 1 - Info().playerIndex);
  const bool rated = !IsLocal(game);
  // Coming back from the replay shows the same result again, and `backFromReplay_` keeps that from
  // being reported a second time.
  if (rated && !backFromReplay_ && EndedAs<dto::WonState>(game)) {
    SvcPlayServices::Instance().EndOfGame(myScore, theirScore);
  }

  ShowEnding();
  ShowTitles(me, opponent);
  // The two winner flags are opposites, so exactly one side is shown as the winner. The opponent's
  // last flag is also off against the remote AI, while the player's own stays on.
  player1_->Init(myScore, Won(), Info(), me, rated);
  player2_->Init(theirScore, !Won(), Info(), opponent, rated && !IsRemoteAi(game));
  ShowStatistics(me, opponent);

  const dto::GameFinishedDto& end = *gameFinishedDto_;
  SetActive(addToFavoritesController_->object(), rated && end.canBeFriends);
  addToFavoritesController_->Init(Info().type, me, opponent, end.nbWonGamesAgainstHim,
                                  end.nbLostGamesAgainstHim, end.canBeFriends);
  InitBoard();
}

void EndOfGameView::ShowEnding() {
  // A timeout takes precedence over the state: a resigned game whose board message is
  // `TURN_TIMEOVER` counts as timed out. So at most one of the three notices is active.
  const bool timedOut = BoardMessage(*game_) == dto::BoardMessageDto::TURN_TIMEOVER;
  const bool abandoned = !timedOut && EndedAs<dto::CanceledState, dto::ResignedState>(*game_);
  SetActive(hisTurnTimeOver_, timedOut && Won());
  SetActive(yourTurnTimeOver_, timedOut && !Won());
  SetActive(hisAbandon_, abandoned);

  // A `nextGameId` of 0 means there is no game to go on to. A tutorial step also rules out the
  // rematch, whatever the id.
  if (gameFinishedDto_->nextGameId != 0 && !SvcTutorial::Instance().Step()) {
    rematchOffer_->EnableRematch(Info().bet.OrEmpty(), gameFinishedDto_->nextBet);
  } else {
    // The notice that no rematch is possible appears just for an ordinary ending against someone
    // other than the remote AI. After a timeout or an abandoned game only the continue button is
    // left.
    rematchOffer_->DisableRematch(!IsRemoteAi(*game_) && !timedOut && !abandoned);
  }
}

void EndOfGameView::ShowTitles(const dto::PlayerInfoDto& me, const dto::PlayerInfoDto& opponent) {
  using namespace LabelKeyConstants;
  // The colour is the player's own, for a loss as well as for a win.
  const QColor color = ColorUtil::GetRealColor(me.color);
  const int gain = Info().bet.OrEmpty().gain;
  // `lost` and `gained` exclude each other, and both are false for a local game. A win with a gain
  // of 0 is neither: the secondary title and the gain are hidden, and the main title keeps the
  // text it had.
  const bool lost = !IsLocal(*game_) && !Won();
  const bool gained = !IsLocal(*game_) && Won() && gain > 0;
  SetColor(majorTitle_->object(), color);
  SetActive(title_->object(), lost || gained);
  SetActive(gainContainer_, gained);

  if (IsLocal(*game_)) {
    majorTitle_->Show("Txt.EndOfGame.PassAndPlay");
  } else if (lost) {
    majorTitle_->Show(ENDOFGAME_LOSER);
    // Outside remote AI games the label's own key is shown again, this time with the opponent's
    // name filled in.
    title_->Show(IsRemoteAi(*game_) ? REMOTE_AI_GAME_ENDOFGAME_WINNER_IS_AI : title_->key,
                 LocaleUtils::PlayerName(opponent.name));
  } else if (gained) {
    title_->Show(ENDOFGAME_GAIN);
    gain_->SetText(LocaleUtils::GetNumberFormatted(gain, 0));
    gain_->SetColor(color);
    SetColor(gainImage_, color);
  }
}

void EndOfGameView::ShowStatistics(const dto::PlayerInfoDto& me,
                                   const dto::PlayerInfoDto& opponent) {
  // The statistics are stored by winner and loser, not by seat, so they are swapped to put the
  // player's own value first. With `winnerValue` 12 and `looserValue` 7, a player who lost gets 7
  // and the opponent 12.
  const auto show = [&](EndOfGameStatController* line, const dto::GameStatsDto& stats) {
    line->Init(Info().type, Won() ? stats.winnerValue : stats.looserValue, me,
               Won() ? stats.looserValue : stats.winnerValue, opponent);
  };
  show(stat1_, gameFinishedDto_->playedLettersStats.OrEmpty());
  show(stat2_, gameFinishedDto_->stolenLettersStats.OrEmpty());
  show(stat3_, gameFinishedDto_->longestWordStats.OrEmpty());
}

void EndOfGameView::InitBoard() {
  // The board is drawn from the state before the last move, with that move's pending and stolen
  // letters passed separately. `activePlayer` is therefore also taken from the old state.
  const dto::OldGameState& before = game_->oldState.OrEmpty();
  const dto::DeltaGameState& lastMove = game_->delta.OrEmpty();
  boardLettersBuilder_->Init({}, {Info().player1, Info().player2}, nullptr);
  boardLettersBuilder_->SetLetters(before.board, lastMove.pendingLetters, lastMove.stolenLetters,
                                   before.activePlayer);
}

}  // namespace tavlin
