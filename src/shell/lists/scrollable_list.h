#pragma once

#include "engine/ui/scroll_rect.h"
#include "shell/lists/item_in_scrollable_list.h"

namespace tavlin {

/// Tells the rows of a scroll view, which all have one pitch, when they come into and go out of
/// view.
class ScrollableList : public Component {
  Q_OBJECT
  Q_PROPERTY(bool isHorizontal MEMBER isHorizontal_)
  Q_PROPERTY(tavlin::ScrollRect* scrollRect MEMBER scrollRect_)
  Q_PROPERTY(double itemSize MEMBER itemSize_)
  Q_PROPERTY(double startPadding MEMBER startPadding_)
  /// The child of the content that is row 0; those before it are headers.
  Q_PROPERTY(int firstElementIndex MEMBER firstElementIndex_)

 public:
  /// Starts from scratch, and gives the rows in view all their data at once.
  void ContentChanged();
  void Reset();
  void OnScrollRectChange();

  int GetCurrentFirstAsset() const { return RowAt(0); }
  int GetCurrentLastAsset() const { return RowAt(scrollViewSize_); }

  void WarnItemBecomeVisible(int row) { Tell(row, row, &ItemInScrollableList::OnVisible); }
  void WarnItemBecomeInvisible(int row) { Tell(row, row, &ItemInScrollableList::OnInvisible); }
  void LoadDelayedImmediate(int row) { Tell(row, row, &ItemInScrollableList::ForceDelayedToLoad); }

 protected:
  void Start() override;
  void Update() override;

 private:
  double LengthOf(const SceneObject* object) const;
  int RowAt(double distance_into_view) const;
  void Tell(int first, int last, void (ItemInScrollableList::*news)());

  bool isHorizontal_ = false;
  ScrollRect* scrollRect_ = nullptr;
  double itemSize_ = 1;
  double startPadding_ = 0;
  int firstElementIndex_ = 0;
  int firstItem_ = -1;
  int lastItem_ = -1;
  double scrollViewSize_ = 0;
  double contentSize_ = 0;
};

}  // namespace tavlin
