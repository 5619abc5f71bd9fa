/*
 * Loads the favourites and the last opponents into two tabs and slides between them. The spinner
 * stays until both lists have arrived or a request fails. ShowTab records the chosen tab, and
 * Update then moves the scroll position towards it step by step. Star changes from either tab pass
 * through one handler, which keeps the flags of both in step.
 */
#include "home/opponents/opponents_view.h"

#include "analytics/tavlin_events.h"
#include "engine/core/clock.h"
#include "engine/scene/qml_type.h"
#include "foundation/app_globals.h"
#include "home/suggestions/svc_last_opponents.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"

namespace tavlin {
namespace {

constexpr auto kSpinnerKey = "Opponents";
constexpr double kAutoscrollThreshold = 0.001;
constexpr double kAutoscrollSpeedFactor = 10;
constexpr double kFlickVelocity = 500;

}  // namespace

TAVLIN_QML_TYPE(OpponentsView)

void OpponentsView::OnAwake() {
  for (OpponentsTab* tab : {favorites_, lastOpponents_}) {
    tab->FavoriteStatusChanged.Add(this, &OpponentsView::OnOpponentFavoriteStatusChanged);
  }
  // Nobody can play a player blocked from a profile opened here, nor make them a favourite again.
  SvcPlayerFriendsStats::Instance().OnPlayerBlocked.Add(this, [this](const QString& publicId) {
    favorites_->Remove(publicId);
    lastOpponents_->Remove(publicId);
    RefreshCurrentTab();
  });
}

void OpponentsView::OnStart() {
  // Shown before the requests, since a reply that is ready at once would otherwise try to hide it
  // too early.
  SvcSpinner::Instance().showSpinner(kSpinnerKey);
  const auto onFailed = Weak(this, [this] { FinishLoading(false); });
  SvcPlayerFriendsStats::Instance().GetDataNowOrLater(
      Weak(this, &OpponentsView::OnFavoritesReceived), onFailed);
  SvcLastOpponents::Instance().GetDataNowOrLater(
      Weak(this, &OpponentsView::OnLastOpponentsReceived), onFailed, /*forceRefresh=*/true);
}

void OpponentsView::OnFavoritesReceived(
    const std::shared_ptr<dto::FriendsStatsListResponseDto>& reply) {
  for (const auto& item : reply->items.NonNull()) favorites_->Add(item->publicId, *item);
  OnListFilled();
}

void OpponentsView::OnLastOpponentsReceived(
    const std::shared_ptr<dto::OpponentsHistoryResponseDto>& reply) {
  for (const auto& item : reply->opponents.NonNull()) lastOpponents_->Add(item->publicId, *item);
  OnListFilled();
}

void OpponentsView::OnListFilled() {
  // The lists may arrive in either order, so the last one does the work that needs both: marking
  // which last opponents are favourites.
  if (--listsAwaited_ > 0) return;
  for (OpponentEntry* row : lastOpponents_->Rows()) {
    row->UpdateFavoriteStatus(favorites_->Find(row->PublicId()) != nullptr);
  }
  // ShowTab refreshes only the tab it opens, so the other one gets its stars here.
  lastOpponents_->Refresh();
  ShowTab(/*favorites=*/true);
  FinishLoading(true);
}

void OpponentsView::FinishLoading(bool success) {
  SvcSpinner::Instance().hideSpinner(kSpinnerKey, /*unlock=*/false, /*immediate=*/true);
  SetInitialized(success);
}

void OpponentsView::OnOpponentFavoriteStatusChanged(const QString& opponentId, bool isFavorite) {
  if (OpponentEntry* last = lastOpponents_->Find(opponentId)) {
    // The flag goes first, because Add copies it from this row into the new one.
    last->UpdateFavoriteStatus(isFavorite);
    if (isFavorite) favorites_->Add(opponentId, *last);
  }
  // A row that lost its star stays in the favourites tab, so the player can still press it again
  // there.
  if (OpponentEntry* row = favorites_->Find(opponentId)) row->UpdateFavoriteStatus(isFavorite);
  SvcPlayerFriendsStats::Refresh();
}

void OpponentsView::RefreshCurrentTab() {
  (isOnFavoriteTab_ ? favorites_ : lastOpponents_)->Refresh();
}

void OpponentsView::ShowTab(bool favorites) {
  isOnFavoriteTab_ = favorites;
  autoscrollActive_ = true;
  // What is left of a flick would pull against the autoscroll.
  generalScrollRect_->StopMovement();
  favorites_->SetSelected(favorites);
  lastOpponents_->SetSelected(!favorites);
  RefreshCurrentTab();
}

void OpponentsView::Update() {
  const bool touched = generalScrollRect_->dragging();
  // The old value is swapped out, so a handler runs once as a drag begins or ends, not throughout
  // it.
  if (std::exchange(touched_, touched) != touched) touched ? OnTouch() : OnRelease();
  if (autoscrollActive_) Autoscroll();
}

bool OpponentsView::SettlesOnFavorites(double position, double velocity) {
  // Position 0 is the favourites and 1 the last opponents; a positive velocity heads for the
  // favourites. At 0.3 a velocity of -600 is a flick to the last opponents, but -500 is not enough
  // and settles back.
  return position < 0.5 ? velocity >= -kFlickVelocity : velocity > kFlickVelocity;
}

void OpponentsView::OnRelease() {
  ShowTab(SettlesOnFavorites(generalScrollRect_->normalizedPosition().x(),
                             -generalScrollRect_->velocity().x()));
}

void OpponentsView::Autoscroll() {
  const double target = isOnFavoriteTab_ ? 0 : 1;
  QPointF position = generalScrollRect_->normalizedPosition();
  const double distance = target - position.x();
  // Within the threshold the position becomes the target itself and the scrolling ends, as steps
  // that shrink with the distance would hardly ever arrive. At 0.02 seconds a frame the share is
  // 0.2, so a distance of 1 falls to 0.8, then 0.64.
  autoscrollActive_ = std::abs(distance) >= kAutoscrollThreshold;
  // A long frame must not overshoot.
  const double share = std::min(kAutoscrollSpeedFactor * Time::DeltaTime(), 1.0);
  position.setX(autoscrollActive_ ? position.x() + distance * share : target);
  generalScrollRect_->SetNormalizedPosition(position);
}

void OpponentsView::OnFavoritePressed() {
  TavlinEvents::OpponentsFavorite();
  ShowTab(/*favorites=*/true);
}

void OpponentsView::OnLastPressed() {
  TavlinEvents::OpponentsLast();
  ShowTab(/*favorites=*/false);
}

void OpponentsView::OnPlayPressed() {
  Application()->SwitchToLevel(AppGlobals::LEVEL_MENU, QString("onPanel=party"));
  Application()->ClearLevelHistory();
}

void OpponentsView::OnBackPressed() { Application()->GoBack(); }

}  // namespace tavlin

#include "moc_opponents_view.cpp"
