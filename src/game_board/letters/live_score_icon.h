#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "foundation/colors/player_color.h"
#include "game_board/cells/board_builder.h"

// The parts of the two bubbles that show the score preview by the last letter of the word.
namespace tavlin {

/// Paints its object in a player's colour.
class IconChangeColor : public Component {
  Q_OBJECT

 public:
  void ChangeColor(EPlayerColor playerColor);
};

/// Stands its object on a corner of a cell: the upper one for the points and the lower one for the
/// letters taken, on the right unless the board ends there.
class MovePopupIconOnLetter : public Component {
  Q_OBJECT
  /// Set on the icon of the letters taken.
  Q_PROPERTY(bool iconPositivePoint MEMBER iconPositivePoint)
  Q_PROPERTY(tavlin::ABoardBuilder* boardBuilder MEMBER boardBuilder_)
  Q_PROPERTY(tavlin::IconChangeColor* anim MEMBER anim_)
  /// Whether the bubble points to the right, from the cell's left side.
  Q_PROPERTY(bool mirrored MEMBER mirrored_ NOTIFY mirroredChanged)

 public:
  Q_INVOKABLE void MoveIcon(QQuickItem* elementToMoveOn, int letterW,
                            tavlin::EPlayerColor playerColor, tavlin::EPlayerColor opponentColor);
  /// Whether the colours are new.
  bool ChangeColorOwner(EPlayerColor playerColor, EPlayerColor opponentColor);
  void ResizeIcon(int letterW);

  bool iconPositivePoint = false;

 signals:
  void mirroredChanged();

 private:
  ABoardBuilder* boardBuilder_ = nullptr;
  IconChangeColor* anim_ = nullptr;
  std::optional<std::pair<EPlayerColor, EPlayerColor>> colors_;
  bool mirrored_ = false;
};

/// The bubble's text.
class IconScore : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* scoreIcon MEMBER scoreIcon_)

 public:
  Q_INVOKABLE void Score(int score);
  Q_INVOKABLE void Victory();

 private:
  Label* scoreIcon_ = nullptr;
};

}  // namespace tavlin
