// Building the list. What its buttons do is in ctrler_party_panel_actions.cpp.

#include "home/games_list/ctrler_party_panel.h"

#include "engine/scene/templates.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_preference_utils.h"
#include "home/bets/svc_game_bet.h"
#include "home/games_list/game_row_slot.h"
#include "home/games_list/rows/ctrler_player_entry_list.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_stats.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerPartyPanel)

void CtrlerPartyPanel::Awake() {
  // The saved numbers must be in memory before `Start` can build the list, because
  // `BuildGameEntry` asks for them.
  passAndPlayNumbers_.Load();
  pullToRefresh_->OnRefresh.Add(this, Refresh);
  chatCounts_.OnCounted.Add(this, &CtrlerPartyPanel::ApplyChatCounts);
}

void CtrlerPartyPanel::Start() {
  auto& games = SvcPlayerGames::Instance();
  // Data that came before the subscriptions below would otherwise stay unseen until the next
  // change, so it is shown at once.
  if (games.IsAvailable()) OnGameListChanges();
  games.OnPlayerDataChanged.Add(this, &CtrlerPartyPanel::OnGameListChanges);
  games.OnPlayerDataUpdated.Add(this, &CtrlerPartyPanel::OnGameListChanges);
  // A failed request never reaches `SetGameList`, which is what stops the spinner after a good
  // one.
  games.onPlayerDataFailed.Add(pullToRefresh_, &PullToRefresh::StopPullToRefresh);
  SvcGameBet::Instance().OnPlayerDataUpdated.Add(this, &CtrlerPartyPanel::OnBetChanged);
  OnBetChanged();
}

void CtrlerPartyPanel::OnDisable() {
  for (GameRowSlot* slot : slots_) slot->CloseSwipe();
}

void CtrlerPartyPanel::OnGameListChanges() {
  const auto& games = SvcPlayerGames::Instance();
  // While a request is running the present rows stay; a later event brings the list.
  if (!games.HasActiveRequest() && games.Data()) SetGameList(*games.Data());
}

auto CtrlerPartyPanel::SortGames(const dto::List<dto::ListGameItemDto>& games,
                                 bool includeRemoteAiGames) -> std::vector<Game> {
  std::vector<Game> sorted = games.NonNull();
  // The partition moves the computer's games to the end and returns their range, keeping the order
  // within both groups. [A, AI1, B, AI2] becomes [A, B, AI1, AI2], and the erase below cuts it to
  // [A, B].
  const auto againstComputer = std::ranges::stable_partition(
      sorted, [](const Game& game) { return game->type != dto::GameTypeDto::REMOTE_AI; });
  if (!includeRemoteAiGames) sorted.erase(againstComputer.begin(), sorted.end());
  return sorted;
}

void CtrlerPartyPanel::SetGameList(const dto::ListGameResponseDto& list) {
  // `slots_` is emptied before the first slot is destroyed, so no code that runs meanwhile can
  // find a dying slot in it.
  for (GameRowSlot* slot : std::exchange(slots_, {})) Destroy(slot);

  // Games against the computer are left out only while both hold: no game in the statistics, and
  // the first word still to be played.
  const bool includeRemoteAi =
      SvcPlayerStats::Instance().NbTotalGames() > 0 || !UserPreferenceUtils::IsMyFirstPlayWord();
  for (const Game& game : SortGames(list.yourMoves, includeRemoteAi))
    BuildGameEntry(game, MoveKind::YourMove, list);
  for (const Game& game : SortGames(list.theirMoves, includeRemoteAi))
    BuildGameEntry(game, MoveKind::TheirMove, list);

  RefreshGameListUI();
  chatCounts_.RefreshChatBadge(list);
  pullToRefresh_->StopPullToRefresh();
}

void CtrlerPartyPanel::BuildGameEntry(const Game& game, MoveKind kind,
                                      const dto::ListGameResponseDto& list) {
  const bool sameDevice = game->type == dto::GameTypeDto::PASS_AND_PLAY;
  // The whole response goes along, because giving a new number first drops those of games that it
  // no longer lists.
  const qint64 number = sameDevice ? passAndPlayNumbers_.GetPassplayNumber(game->id, list) : 0;
  // The slot calls this again each time its row comes back into view, long after this method has
  // returned. Hence the captures by value, and the number fixed beforehand, so that a rebuilt row
  // shows the same one.
  auto* slot = new GameRowSlot(game, [=, this](GameRowSlot& place) {
    CtrlerPlayerEntryList* row = BuildRow(place, kind);
    if (sameDevice) {
      row->SetName(
          [number] { return LocaleUtils::Get("Txt.Home.Party.ListEntry.WaitingLocal", number); });
      row->SetColorBackground(sameDeviceColor_);
    }
    return row;
  });

  // Being on the same device outweighs whose turn it is: such games share one group.
  SceneObject* container = sameDevice                   ? sameDeviceContainer_
                           : kind == MoveKind::YourMove ? yourTurnContainer_
                                                        : theirTurnContainer_;
  // The slot has its full height even without a row, so the columns keep their length while rows
  // come and go.
  slot->setObjectName(Format("game{0}", game->id));
  slot->setSize({container->width(), rowHeight_});
  SetParent(slot, container);
  slots_.push_back(slot);
}

CtrlerPlayerEntryList* CtrlerPartyPanel::BuildRow(GameRowSlot& slot, MoveKind kind) {
  const Game& game = slot.game();
  const bool isYourTurn = kind == MoveKind::YourMove;
  auto* row = Instantiate<CtrlerPlayerEntryList>(gameRow_, &slot);
  row->SetWithDto(game, isYourTurn);
  row->SetColorBackground(isYourTurn ? yourTurnColor_ : theirTurnColor_);
  // The handler holds its own reference to the game, since the click comes later.
  row->SetBtnAction([kind, game] { HandlePlayClick(kind, *game); });
  row->SetBtnInsist([this, id = game->id] { HandleRemindClick(id); });
  row->OnResignGameSuccessEvent.Add(this, [this, &slot] { RemovePartyEntry(&slot); });
  return row;
}

void CtrlerPartyPanel::RemovePartyEntry(GameRowSlot* slot) {
  // The id is read from the slot, so this must come before `Destroy`. The slot must also be out of
  // `slots_` before the refresh below, which walks that list.
  passAndPlayNumbers_.Forget(slot->game()->id);
  std::erase(slots_, slot);
  Destroy(slot);
  RefreshGameListUI();
}

void CtrlerPartyPanel::RefreshGameListUI() {
  for (SceneObject* container : {yourTurnContainer_, theirTurnContainer_, sameDeviceContainer_}) {
    // A group is shown only if at least one slot has it as parent, so an empty one leaves no
    // heading or gap.
    SetActive(container, std::ranges::count(slots_, container, &SceneObject::parentItem) > 0);
  }
  SetActive(emptyHint_, slots_.empty());
  SetActive(swipeHint_, !slots_.empty());
  // Positioners normally lay out later, before the next frame. Forcing it now gives the slots
  // their final places, which `ShowRowsInView` measures.
  for (SceneObject* column : std::as_const(layoutRoots_))
    QMetaObject::invokeMethod(column, "forceLayout");
  ShowRowsInView();
}

void CtrlerPartyPanel::ShowRowsInView() {
  // A hidden panel builds no rows; `OnEnable` calls this again when it is shown.
  if (!IsActive(object())) return;
  const SceneObject* view = scroll_->object();
  for (GameRowSlot* slot : slots_) {
    const double top = slot->mapToItem(view, {}).y();
    // A slot counts as in view when any part of it shows. With rows of 100 in a view of 600, a top
    // of -99 or 599 is in view, and -100 or 600 is not.
    slot->SetInView(top + rowHeight_ > 0 && top < view->height());
  }
}

void CtrlerPartyPanel::OnScrollRectContentPosition() {
  const bool scrolled = scroll_->offset().y() > 0;
  SetActive(staticNewGameContainer_, scrolled);
  SetActive(separator_, !scrolled);
  ShowRowsInView();
}

void CtrlerPartyPanel::ApplyChatCounts(const UnreadChatCounts::CountsByRoom& counts) {
  for (GameRowSlot* slot : slots_) {
    const QString& room = slot->game()->roomId;
    if (slot->IsPassAndPlay()) continue;
    // A row without a room falls back to the default count of zero, while a room missing from
    // `counts` is skipped.
    if (room.isEmpty() || counts.contains(room)) slot->SetChatCount(counts.value(room));
  }
}

void CtrlerPartyPanel::AddToBadge(const QString& roomId, int num) {
  if (roomId.isEmpty() || !RowOfRoom(roomId)) return;
  // The count that the server gives back holds the new message, however the two cross.
  chatCounts_.CountAgain(roomId, Weak(this, [this, roomId, num] {
                           // The row is looked up anew, because the list may have been rebuilt
                           // since the request and the earlier slot destroyed.
                           if (GameRowSlot* slot = RowOfRoom(roomId))
                             slot->SetChatCount(slot->ChatCount() + num);
                         }));
}

GameRowSlot* CtrlerPartyPanel::RowOfRoom(const QString& roomId) const {
  const auto slot =
      std::ranges::find(slots_, roomId, [](GameRowSlot* s) { return s->game()->roomId; });
  return slot == slots_.end() ? nullptr : *slot;
}

}  // namespace tavlin

#include "moc_ctrler_party_panel.cpp"
