#pragma once

#include <QQmlComponent>

#include <vector>

#include "engine/scene/component.h"
#include "protocol/board_layout.h"

namespace tavlin {

/// A cell as the board and the builders see it.
class ICellBuilder {
 public:
  virtual ~ICellBuilder() = default;

  /// Whether it is lit.
  virtual bool isOver() const = 0;
  virtual void SetIsOver(bool over) = 0;
  virtual bool HasLetter() const = 0;
  virtual int w() const = 0;
  virtual int h() const = 0;
  virtual bool isVortex() const = 0;
  virtual bool isStar() const = 0;
  virtual bool isStart() const = 0;
  /// The object with the cell's container, drop area and animation.
  virtual SceneObject* gameObject() const = 0;
};

/// A grid of cells. Column 0 is on the left and row 0 at the top.
class ABoardBuilder : public Component {
  Q_OBJECT

 public:
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual SceneObject* GetRow(int h) = 0;
  /// Null outside the board.
  virtual ICellBuilder* GetCell(int w, int h) = 0;
};

/// The 9 × 9 board, which fills its object with rows of cells when it is first needed.
class FixedBoardBuilder : public ABoardBuilder {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* cellPrefab MEMBER cellPrefab_)
  /// For the star and vortex cells.
  Q_PROPERTY(QQmlComponent* specialCellPrefab MEMBER specialCellPrefab_)

 public:
  int width() const override { return board_layout::kSize; }
  int height() const override { return board_layout::kSize; }
  SceneObject* GetRow(int h) override;
  ICellBuilder* GetCell(int w, int h) override;

 protected:
  void Awake() override { Build(); }

 private:
  void Build();

  QQmlComponent* cellPrefab_ = nullptr;
  QQmlComponent* specialCellPrefab_ = nullptr;
  std::vector<SceneObject*> rows_;
  std::vector<ICellBuilder*> cells_;
};

}  // namespace tavlin
