/*
 * Keeps the bars sorted by games played and scales them to the tallest one. `AddScore` creates a
 * hidden bar and marks the graph dirty, and the next `Update` lays out all bars together, so
 * several additions share one pass. Selection runs from a bar to `OnSelect` or `OnDeselect`, which
 * update the box and then notify the listeners.
 */
#include "accounts/statistics/graph/stat_graph_controller.h"

#include <cmath>

#include "accounts/profile/svc_profile.h"
#include "accounts/statistics/graph/stat_bar_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/templates.h"
#include "shell/labels/localized_text.h"
#include "shell/lists/scrollable_list.h"

namespace tavlin {
namespace {

int RoundHalfToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

TAVLIN_QML_TYPE(StatGraphController)

void StatGraphController::AddScore(int victory, int defeat, const QString& name,
                                   const QString& friendCode, const QString& pictureUrl, int level,
                                   bool fake) {
  // The sum is checked in 64 bits first, so the int addition after it cannot overflow. Refusing
  // totals of zero or less also keeps the division in `LayOut` valid.
  if (!std::in_range<int>(qint64{victory} + defeat) || victory + defeat <= 0) return;
  // It joins the list only once it has its scale, since a row in view is drawn once and at once.
  auto* bar = Instantiate<StatBarBehaviour>(barPrefab_, object(), {{"visible", false}});
  bar->GetComponent<Toggle>()->SetGroup(list_->content());
  bar->SetStatGraphController(this);
  bar->SetScore(victory, defeat);
  bar->SetPlayerData(name, friendCode, pictureUrl, level, fake);

  const auto rank = [](const StatBarBehaviour* each) {
    return std::pair(each->NbParty(), each->victory());
  };
  // The order is descending by games, then by victories: 5 to 3 comes before 4 to 4. A bar of
  // equal rank goes behind those already there.
  bars_.insert(std::ranges::upper_bound(bars_, rank(bar), std::greater(), rank), bar);
  dirty_ = true;
}

void StatGraphController::Clear() {
  // Deselecting comes first, while the bar still exists for the listeners of `OnDeselectItem`.
  if (currentBarSelected_) OnDeselect(currentBarSelected_);
  for (StatBarBehaviour* bar : std::exchange(bars_, {})) Destroy(bar->object());
}

void StatGraphController::Update() {
  if (std::exchange(dirty_, false) && !bars_.empty()) LayOut();
}

void StatGraphController::LayOut() {
  const double height = list_->object()->height();
  // The front bar has the most games and sets the scale. With height 360, margin 60 and 30 games,
  // one game takes 10 units, so the top label reads 360 / 10 = 36 and the middle one 18.
  const double scale = (height - topMargin_) / bars_.front()->NbParty();
  const int top = RoundHalfToEven(height / scale);
  ShowNumber(topValueText_, top);
  ShowNumber(middleValueText_, top / 2);
  bottomValueText_->SetText("0");

  for (int index = 0; StatBarBehaviour * bar : bars_) {
    bar->minBackHeight = bottomMargin_;
    bar->minFrontHeight = minInsideBarMargin_;
    bar->SetLinearScale(scale);
    bar->index = index++;
    SetParent(bar->object(), list_->content());
    // Moving each bar to the end in turn makes the order on screen that of `bars_`, even for bars
    // laid out before.
    SetAsLastSibling(bar->object());
    SetActive(bar->object(), true);
  }
  list_->GetComponent<ScrollableList>()->ContentChanged();
}

void StatGraphController::OnSelect(StatBarBehaviour* bar) {
  currentBarSelected_ = bar;
  // Clears a trigger that may still be pending from the opposite change, so that the latest one
  // counts.
  GetComponent<Animator>()->ResetTrigger("Deselect");
  GetComponent<Animator>()->SetTrigger("Select");
  const int defeatPercent = RoundHalfToEven(bar->percent() * 100);
  ShowNumber(victories_, bar->victory());
  ShowNumber(defeats_, bar->defeat());
  ShowNumber(total_, bar->NbParty());
  // Taken as the complement, so both always add up to 100: 1 defeat in 8 games is 12.5, rounded to
  // the even 12, which leaves 88.
  victoriesPercent_->SetText(Format("{0}%", 100 - defeatPercent));
  defeatsPercent_->SetText(Format("{0}%", defeatPercent));
  ShowPlayerName(opponentName_, bar->PlayerName());
  OnSelectItem(bar);
}

void StatGraphController::OnDeselect(StatBarBehaviour* bar) {
  // The bar that makes way for another may hear of it last.
  if (bar != currentBarSelected_) return;
  // Cleared before the event, so listeners already find no bar selected.
  currentBarSelected_ = nullptr;
  GetComponent<Animator>()->ResetTrigger("Select");
  GetComponent<Animator>()->SetTrigger("Deselect");
  OnDeselectItem(bar);
}

void StatGraphController::OnShowProfileClick() {
  if (!currentBarSelected_ || currentBarSelected_->FriendCode().isEmpty()) return;
  SvcProfile::Instance().ShowProfile(currentBarSelected_->FriendCode(),
                                     currentBarSelected_->PlayerName(), /*isPlayVisible=*/true,
                                     /*isAutoAddAvailable=*/true);
}

}  // namespace tavlin

#include "moc_stat_graph_controller.cpp"
