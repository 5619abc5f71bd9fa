#pragma once

#include "engine/scene/component.h"

namespace tavlin {

class LetterState;
class RackLettersBuilder;

/// A place on which a dragged tile can be released.
class IDropLetterArea {
 public:
  virtual ~IDropLetterArea() = default;

  /// A tile now aims at this area, or no longer does.
  virtual void OnLetterEnter() = 0;
  virtual void OnLetterExit() = 0;
  virtual SceneObject* transform() const = 0;
  /// Whether the area took the tile.
  virtual bool Drop(LetterState* letter) = 0;
  virtual bool IsInDropArea(QPointF worldPoint) const = 0;
};

/// A drop area that is as large as its object.
class AbstractLetterDropHandler : public Component, public IDropLetterArea {
  Q_OBJECT

 public:
  void OnLetterEnter() override {}
  void OnLetterExit() override {}
  SceneObject* transform() const override { return object(); }
  bool IsInDropArea(QPointF worldPoint) const override;
};

/// A board cell, which lights its row and its column while it is aimed at.
class CellDropHandler : public AbstractLetterDropHandler {
  Q_OBJECT

 public:
  void OnLetterEnter() override;
  void OnLetterExit() override;
  bool Drop(LetterState* letter) override;

  void SetRowOver(bool over);
  void SetColumnOver(bool over);
};

/// One slot of the rack.
class RackCellDropHandler : public AbstractLetterDropHandler {
  Q_OBJECT

 public:
  void Init(int index, RackLettersBuilder* rackLettersBuilder);
  bool Drop(LetterState* letter) override;

 private:
  int index_ = 0;
  RackLettersBuilder* rackLettersBuilder_ = nullptr;
};

/// The rack as a whole, beside its builder: a tile goes to the first free slot.
class RackDropHandler : public AbstractLetterDropHandler {
  Q_OBJECT

 public:
  bool Drop(LetterState* letter) override;
};

}  // namespace tavlin
