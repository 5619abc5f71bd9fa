/*
 * Turns a suggested opponent into the parameters for choosing a bet, and fills a list row from the
 * same data. Both subclasses go through BetChoiceParam, so the two kinds of opponent differ there
 * only in their level.
 */
#include "home/suggestions/suggestion_player.h"

#include "home/bets/bet_choice_helper.h"
#include "home/games_list/rows/ctrler_player_entry_list.h"

namespace tavlin {
namespace {

// The level is passed separately because SuggestionPlayer has no accessor for it; the two DTOs
// keep it in differently named fields.
QString BetChoiceParam(const SuggestionPlayer& player, int level) {
  return BetChoiceHelper::CreateInitPublicCodeParam(
      player.id(), player.name(), player.pictureUrl(), level,
      /*fromProfile=*/false, /*forceFriendCodeGame=*/false);
}

}  // namespace

QString FavoritesSuggestionPlayer::CreateBetChoiceParam() const {
  return BetChoiceParam(*this, opponent_.opponentLevel);
}

void FavoritesSuggestionPlayer::ConfigureEntry(CtrlerPlayerEntryList& row) const {
  row.SetWithDto(opponent_, /*showReward=*/true);
}

QString OpponentsSuggestionPlayer::CreateBetChoiceParam() const {
  return BetChoiceParam(*this, opponent_.level);
}

void OpponentsSuggestionPlayer::ConfigureEntry(CtrlerPlayerEntryList& row) const {
  row.SetWithDto(opponent_, /*showReward=*/true);
}

}  // namespace tavlin
