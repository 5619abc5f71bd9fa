/*
 * Keeps a copy of the player's row in an overlay while the real row lies below the view, and
 * scrolls to that row on request. `PinSelfItem` connects a watcher on the row to the overlay.
 * `ScrollToMe` leaves a callback that `Update` runs until `OnEndAnimation` clears it.
 */
#include "engine/scene/rect_transform.h"
#include "leagues_shop/ranking/ranking_list.h"
#include "shell/lists/scroll_rect_inclusion.h"

namespace tavlin {
namespace {

constexpr double kScrollPace = 1500;
/// Takes the row a little past the pinned copy, so that it ends up wholly in view.
constexpr double kOvershoot = 1.05;

}  // namespace

void RankingList::PinSelfItem(const dto::LeagueClientPlayerRankDto& player,
                              const std::optional<QColor>& divider) {
  // The overlay may be hidden at this point, so inactive children are searched too. It must
  // contain a row, since the result is dereferenced at once.
  Row& copy = *GetComponentInChildren<Row>(selfItemOverlay_, Search::kIncludeInactive);
  Fill(copy, player, divider);
  copy.SetAsMe(me_.text, me_.background);
  if (player.rank == 1) copy.SetAsFirst();

  using Watcher = ScrollRectInclusion;
  auto* watcher = AddComponent<Watcher>(selfItem_->object());
  watcher->setProperty("scroller", QVariant::fromValue(scroll_));
  // Only a row hidden at the lower side brings up the overlay; one scrolled out at the top does
  // not.
  const auto onHidden = [this](Watcher::InvisiblePosition side) {
    SetActive(selfItemOverlay_, side == Watcher::DOWN);
  };
  connect(watcher, &Watcher::visible, this, [onHidden] { onHidden(Watcher::NONE); });
  connect(watcher, &Watcher::partialVisible, this, onHidden);
  connect(watcher, &Watcher::invisible, this, onHidden);
}

void RankingList::ResetScroller() {
  // Drops a scroll still under way, which would otherwise move the list again at the next
  // `Update`.
  OnEndAnimation();
  scroll_->StopMovement();
  scroll_->SetVerticalNormalizedPosition(1);
  resetScroller_ = true;
}

void RankingList::ScrollToMe() {
  const double range = scroll_->range().y();
  // A range of zero means there is nothing to scroll, and it would be a divisor below.
  if (!selfItem_ || range <= 0) return;
  // Turns the gap between the row and its copy into a share of the scroll range. With the row at
  // -500, the copy at 100 and a range of 2000 it is -0.3, so a list starting at 1 ends at 1 - 0.3
  // * 1.05 = 0.685.
  const double distance =
      (WorldRect(selfItem_->object()).y() - WorldRect(selfItemOverlay_).y()) / range;
  const double start = scroll_->normalizedPosition().y();

  animator_->SetSpeed(
      std::clamp(scroll_->content()->height() * kScrollPace / std::abs(distance), 1.0, 5.0));
  lerpValue_ = 0;
  scroll_->StopMovement();
  // Start and distance are captured by value and stay fixed during the scroll, while `lerpValue_`
  // is read afresh at each call.
  updateRankingScrollRect_ = [=, this] {
    scroll_->SetVerticalNormalizedPosition(start + distance * lerpValue_ * kOvershoot);
  };
  animator_->SetTrigger("ScrollToMe");
}

void RankingList::Update() {
  if (updateRankingScrollRect_) updateRankingScrollRect_();
}

// A list that was at the top already has not moved, yet its pinned row needs to hear of it.
void RankingList::LateUpdate() {
  if (std::exchange(resetScroller_, false)) scroll_->OnValueChanged(scroll_->normalizedPosition());
}

}  // namespace tavlin
