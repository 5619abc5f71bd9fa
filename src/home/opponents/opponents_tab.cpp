/*
 * Stacks opponent rows of one fixed height by hand and keeps them by public id. The content's
 * height doubles as the position of the next row, so Enter and Remove must both keep it in step
 * with the rows.
 */
#include "home/opponents/opponents_tab.h"

#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(OpponentsTab)

void OpponentsTab::Enter(OpponentEntry* row) {
  row->object()->setY(content_->height());
  content_->setHeight(content_->height() + OpponentEntryHeight);
  row->FavoriteStatusChanged.Add(this, [this](const QString& publicId, bool isFavorite) {
    FavoriteStatusChanged(publicId, isFavorite);
  });
  rows_.insert(row->PublicId(), row);
  SetActive(emptyHint_, false);
}

void OpponentsTab::Remove(const QString& publicId) {
  OpponentEntry* gone = rows_.take(publicId);
  if (!gone) return;
  const qreal y = gone->object()->y();
  Destroy(gone->object());
  // The hash has no order, so the position tells which rows lie below. With rows at 0, 150 and
  // 300, removing the one at 150 moves the last to 150, and the content shrinks from 450 to 300.
  for (OpponentEntry* row : std::as_const(rows_)) {
    if (row->object()->y() > y) row->object()->setY(row->object()->y() - OpponentEntryHeight);
  }
  content_->setHeight(content_->height() - OpponentEntryHeight);
  SetActive(emptyHint_, rows_.isEmpty());
}

void OpponentsTab::SetSelected(bool selected) {
  const QColor activeTabColor = QColor::fromRgbF(0.2F, 0.23F, 0.24F);
  const QColor inactiveTabColor = QColor::fromRgbF(0.57F, 0.56F, 0.56F);
  label_->SetColor(selected ? activeTabColor : inactiveTabColor);
  SetActive(mark_, selected);
}

void OpponentsTab::Refresh() {
  scroller_->Reset();
  for (OpponentEntry* row : std::as_const(rows_)) {
    row->UpdateFavoriteDisplay(row->IsFavorite(), /*immediateTransition=*/true);
  }
}

}  // namespace tavlin

#include "moc_opponents_tab.cpp"
