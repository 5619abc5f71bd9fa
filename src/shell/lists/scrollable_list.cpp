/*
 * Works out from the scroll offset and the fixed pitch which rows are in view. Scrolling compares
 * the new window with the stored one and tells the rows that differ, while a changed length of the
 * content or the view, polled in Update, announces the whole window anew.
 */
#include "shell/lists/scrollable_list.h"

namespace tavlin {

TAVLIN_QML_TYPE(ScrollableList)

using Row = ItemInScrollableList;

void ScrollableList::ContentChanged() {
  scrollViewSize_ = LengthOf(scrollRect_->object());
  firstItem_ = GetCurrentFirstAsset();
  lastItem_ = GetCurrentLastAsset();
  Tell(firstItem_, lastItem_, &Row::OnVisible);
  // Must follow OnVisible, which restarts the countdown that this call ends.
  Tell(firstItem_, lastItem_, &Row::ForceDelayedToLoad);
}

void ScrollableList::Reset() {
  contentSize_ = 0;
  ContentChanged();
}

void ScrollableList::OnScrollRectChange() {
  const int first = GetCurrentFirstAsset();
  const int last = GetCurrentLastAsset();
  // Bounded by both windows, since a jump can leave them far apart.
  Tell(firstItem_, std::min(first - 1, lastItem_), &Row::OnInvisible);
  // From rows 3-7 to 5-9, 3 and 4 go out and 8 and 9 come in; a jump from 0-4 to 20-24 tells those
  // ten rows and none between.
  Tell(first, std::min(firstItem_ - 1, last), &Row::OnVisible);
  Tell(std::max(lastItem_ + 1, first), last, &Row::OnVisible);
  Tell(std::max(last + 1, firstItem_), lastItem_, &Row::OnInvisible);
  firstItem_ = first;
  lastItem_ = last;
}

void ScrollableList::Start() {
  scrollRect_->OnValueChanged.Add(this, &ScrollableList::OnScrollRectChange);
  ContentChanged();
}

void ScrollableList::Update() {
  const double length = LengthOf(scrollRect_->content());
  if (std::exchange(contentSize_, length) != length ||
      LengthOf(scrollRect_->object()) != scrollViewSize_) {
    ContentChanged();
  }
}

double ScrollableList::LengthOf(const SceneObject* object) const {
  return isHorizontal_ ? object->width() : object->height();
}

int ScrollableList::RowAt(double distance_into_view) const {
  const double offset = isHorizontal_ ? scrollRect_->offset().x() : scrollRect_->offset().y();
  // With offset 250, padding 20 and pitch 100, distance 0 gives 2.3 and so row 2. Inside the
  // padding the result is negative, and Tell skips such rows.
  return qFloor((offset + distance_into_view - startPadding_) / itemSize_);
}

void ScrollableList::Tell(int first, int last, void (Row::*news)()) {
  if (first > last) return;
  const QList<SceneObject*> children = Children(scrollRect_->content());
  for (int index = std::max(first, 0); index <= last; ++index) {
    if (auto* row = tavlin::GetComponent<Row>(children.value(index + firstElementIndex_)))
      (row->*news)();
  }
}

}  // namespace tavlin

#include "moc_scrollable_list.cpp"
