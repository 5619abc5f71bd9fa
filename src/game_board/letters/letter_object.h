#pragma once

#include "engine/core/weak.h"
#include "engine/scene/component.h"

namespace tavlin {

class CellContainer;
class LetterAnim;
class LetterBuilder;
class LetterDragHandler;
class LetterState;

/// The hub of a tile: the way to its other components and to the cell or slot that holds it.
class LetterObject : public Component {
  Q_OBJECT

 public:
  /// Null while the tile is dragged or flown.
  CellContainer* container() const;
  LetterState* letterState() const;
  LetterBuilder* letterBuilder() const;
  LetterAnim* letterAnim() const;
  LetterDragHandler* letterDragHandler() const;

 private:
  friend class CellContainer;

  WeakRef<CellContainer> container_;
};

}  // namespace tavlin
