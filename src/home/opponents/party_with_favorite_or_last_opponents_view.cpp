/*
 * Fills a list with favourites or with last opponents, as the view mode says, and starts a game
 * against the player whose row is clicked. OnStart asks the matching service for its data, and the
 * reply goes to FillOpponentsList, which makes the rows and ends the loading; a failed load ends
 * it with SetInitialized(false). The record type of the list picks the OnEntryClick overload, and
 * with it the analytics event.
 */
#include "home/opponents/party_with_favorite_or_last_opponents_view.h"

#include "analytics/tavlin_events.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/templates.h"
#include "home/games_list/rows/ctrler_player_entry_list.h"
#include "home/suggestions/svc_last_opponents.h"
#include "server_client/player_data/svc_player_friends_stats.h"

namespace tavlin {

TAVLIN_QML_TYPE(PartyWithFavoriteOrLastOpponentsView)

void PartyWithFavoriteOrLastOpponentsView::SortByName(
    dto::List<dto::FriendsStatsListItemDto>& favorites) {
  std::ranges::stable_sort(favorites, {}, [](const auto& favorite) {
    // False sorts before true, so (false, "Zoe") precedes (false, "anna"), and both precede a
    // nameless (true, "").
    const QString& name = favorite.OrEmpty().opponentName;
    return std::pair(name.isEmpty(), name);
  });
}

void PartyWithFavoriteOrLastOpponentsView::OnStart() {
  const auto onFailed = Weak(this, [this] { SetInitialized(false); });
  if (viewMode_ == ViewMode::LastOpponents) {
    const auto show = [this](const auto& reply) { FillOpponentsList(reply->opponents); };
    SvcLastOpponents::Instance().GetDataNowOrLater(Weak(this, show), onFailed,
                                                   /*forceRefresh=*/true);
  } else {
    const auto show = [this](const auto& reply) {
      // Sorted in place, before the rows are made from it. The last opponents keep the order of
      // their reply.
      SortByName(reply->items);
      FillOpponentsList(reply->items);
    };
    SvcPlayerFriendsStats::Instance().GetDataNowOrLater(Weak(this, show), onFailed);
  }
}

template <typename Record>
void PartyWithFavoriteOrLastOpponentsView::FillOpponentsList(const dto::List<Record>& opponents) {
  Log::Info("[PartyWithFavoriteOrLastOpponentsView] FillOpponentsList: opponents.Count={0}",
            opponents.size());
  // The rows and the test for an empty list both rest on the non-null records, so a list of nulls
  // shows the no-content text too.
  const auto records = opponents.NonNull();
  for (const auto& record : records) {
    auto* row =
        Instantiate<CtrlerPlayerEntryList>(friendEntryPrefab_, listMarkInsertion_->parentItem());
    row->object()->setObjectName(record->publicId);
    // Each row lands right before the marker and so after the rows already there, which keeps the
    // order of the records. Both must have the same parent for this.
    row->object()->stackBefore(listMarkInsertion_);
    row->SetWithDto(*record, /*showReward=*/false);
    // Captures a copy of the record's reference, since the loop variable is gone by the time of
    // the click.
    row->SetBtnAction(Weak(this, [this, record] { OnEntryClick(*record); }));
    row->SetColorBackground(ColorOf(listBackground_));
  }
  SetActive(textNoContent_, records.empty());
  SetInitialized(true);
}

void PartyWithFavoriteOrLastOpponentsView::OnEntryClick(
    const dto::FriendsStatsListItemDto& favorite) {
  TavlinEvents::NewGameFavoritesOpponentsSelect();
  PlayAgainst(favorite.publicId, favorite.opponentName, favorite.opponentPictureUrl,
              favorite.opponentLevel, /*forceFriendCodeGame=*/false);
}

void PartyWithFavoriteOrLastOpponentsView::OnEntryClick(const dto::OpponentDto& opponent) {
  TavlinEvents::NewGameLastOpponentsSelect();
  PlayAgainst(opponent.publicId, opponent.name, opponent.picture, opponent.level,
              /*forceFriendCodeGame=*/false);
}

}  // namespace tavlin

#include "moc_party_with_favorite_or_last_opponents_view.cpp"
