/*
 * Shows a favourite's name and picture and keeps the whole DTO, because a click needs more of it
 * than is on display, such as the id and level.
 */
#include "home/widgets/entries/ctrler_fav_opponent_h_list_entry.h"

#include "engine/core/log.h"
#include "foundation/app_globals.h"
#include "home/suggestions/suggestion_player.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerFavOpponentHListEntry)

void CtrlerFavOpponentHListEntry::SetWithDto(const dto::FriendsStatsListItemDto& favourite) {
  dto_ = favourite;
  SetName(favourite.opponentName);
  LoadAvatarFromUrl(favourite.opponentPictureUrl);
}

void CtrlerFavOpponentHListEntry::HandleButtonClick() {
  Log::Guarded([this] {
    // A short-lived FavoritesSuggestionPlayer built from a copy of dto_ makes the parameters, so
    // they match those of a favourite suggested elsewhere.
    TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_NEW_GAME_V2,
                                         FavoritesSuggestionPlayer(dto_).CreateBetChoiceParam());
  });
}

}  // namespace tavlin

#include "moc_ctrler_fav_opponent_h_list_entry.cpp"
