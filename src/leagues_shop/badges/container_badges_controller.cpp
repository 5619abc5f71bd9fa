/*
 * Lays badges out on pages of six, turned by swipe or toggle. `SetBadges` only stores the list and
 * raises a flag; the next `Update` adds missing pages, fills the places and snaps the pager. A
 * swipe does not set `page_` itself but switches on a toggle, whose handler does.
 */
#include "leagues_shop/badges/container_badges_controller.h"

#include "engine/core/clock.h"
#include "engine/scene/templates.h"
#include "leagues_shop/badges/cup_badge_controller.h"

namespace tavlin {
namespace {

constexpr double kSnapSeconds = 0.08;
/// The part of a page by which a swipe must move to turn it.
constexpr double kTurningSwipe = 0.15;

}  // namespace

TAVLIN_QML_TYPE(ContainerBadgesController)

void ContainerBadgesController::SetBadges(const dto::List<dto::CupBadgeDto>& badges) {
  badges_ = badges.NonNull();
  isBadgeListUpdated_ = true;
  emit badgesChanged();
}

int ContainerBadgesController::GetNbBadgeCups() const {
  int cups = 0;
  for (const auto& badge : badges_) cups += badge->amount;
  return cups;
}

void ContainerBadgesController::Update() {
  // The flag starts out true, so a first page appears even without badges. 7 entries need 2 pages,
  // as 1 * 6 < 7.
  if (std::exchange(isBadgeListUpdated_, false)) {
    while (indicators_.size() * NB_BADGES_PER_PANE < std::max(1, EntryCount())) AddPage();
    Fill();
  }
  SnapToPage();
}

void ContainerBadgesController::AddPage() {
  const auto page = static_cast<int>(indicators_.size());
  Instantiate("prefabs/Cup/CupBadgesPanel", pager_->content());
  auto* indicator = Instantiate<Toggle>("prefabs/Cup/CupBadgeToggle", toggleGroup_);
  indicator->OnValueChanged.Add(this, [this, page](bool on) {
    if (on) page_ = page;
  });
  indicator->SetIsOnWithoutNotify(page == page_);
  indicators_ << indicator;
}

void ContainerBadgesController::Fill() {
  // Inactive places must be found too, because `Init` activates them. Indexing by entry relies on
  // every page prefab holding six.
  const auto places =
      GetComponentsInChildren<CupBadgeController>(pager_->content(), Search::kIncludeInactive);
  for (int i = 0; i < EntryCount(); ++i) {
    places[i]->Init(badges_[i]->badgeUrl, badges_[i]->city.toUpper(), badges_[i]->amount);
  }
}

void ContainerBadgesController::SnapToPage() {
  const double pageWidth = pager_->object()->width();
  const double offset = pager_->offset().x();
  const double target = page_ * pageWidth;
  const bool wasDragging = std::exchange(dragging_, pager_->dragging());
  if (dragging_ || pageWidth <= 0) return;

  if (wasDragging) {
    const double moved = (offset - target) / pageWidth;
    // On page 1 with a width of 400, a release at offset 470 gives 70 / 400 = 0.175 and turns to
    // page 2; at 440 it is 0.1 and the page stays.
    const int turn = std::abs(moved) < kTurningSwipe ? 0 : moved > 0 ? 1 : -1;
    // `value` gives null beyond either end, so the pager then glides back to its page.
    if (Toggle* next = indicators_.value(page_ + turn)) next->SetIsOn(true);
  } else if (std::abs(offset - target) > 0.5) {
    pager_->SetOffset(
        {SmoothDamp(offset, target, snapVelocity_, kSnapSeconds, Time::DeltaTime()), 0});
  }
}

}  // namespace tavlin

#include "moc_container_badges_controller.cpp"
