#pragma once

#include "game_board/cells/board_builder.h"
#include "game_board/drag/drop_handlers.h"

namespace tavlin {

/// A cell of the fixed board: it knows its place and kind, wears the skin's checkerboard colours,
/// and takes a dropped tile.
class FixedCellBuilder : public CellDropHandler, public ICellBuilder {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* background MEMBER background_)
  Q_PROPERTY(QPoint place MEMBER place_ NOTIFY placeChanged)
  Q_PROPERTY(bool isVortex READ isVortex NOTIFY placeChanged)
  Q_PROPERTY(bool isStar READ isStar NOTIFY placeChanged)
  Q_PROPERTY(bool isStart READ isStart NOTIFY placeChanged)

 public:
  bool IsDark() const { return (w() ^ h()) & 1; }
  void ApplyColor();

  bool isOver() const override { return isOver_; }
  void SetIsOver(bool over) override;
  bool HasLetter() const override;
  int w() const override { return place_.x(); }
  int h() const override { return place_.y(); }
  bool isVortex() const override;
  bool isStar() const override;
  bool isStart() const override { return place_ == board_layout::kCentre; }
  SceneObject* gameObject() const override { return object(); }

 signals:
  void placeChanged();

 protected:
  void Awake() override;

 private:
  SceneObject* background_ = nullptr;
  QPoint place_;
  bool isOver_ = false;
};

}  // namespace tavlin
