#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "foundation/colors/player_color.h"
#include "game_board/cells/board_builder.h"

// The parts of the two bubbles that show the score preview by the last letter of the word.
namespace tavlin {

using CellTest = std::function<bool(QPoint)>;

/// Where the bubbles of the score preview stand, each on a row of `spans[i]` empty cells so that it
/// covers no letter: the nearest to the word's last letter, on plain cells rather than stars or
/// vortices, then to its right and below it. Earlier bubbles choose first. A bubble that finds no
/// room gets no place.
std::vector<std::optional<QRect>> PlaceBubbles(QPoint last, QSize board, const CellTest& isEmpty,
                                               const CellTest& isSpecial,
                                               const std::vector<int>& spans);

/// Paints its object in a player's colour.
class IconChangeColor : public Component {
  Q_OBJECT

 public:
  void ChangeColor(EPlayerColor playerColor);
};

/// Shows a bubble in the colour of whoever the figure counts for: the mover for the points, the
/// opponent for the letters taken.
class MovePopupIconOnLetter : public Component {
  Q_OBJECT
  /// Set on the icon of the letters taken.
  Q_PROPERTY(bool iconPositivePoint MEMBER iconPositivePoint)
  Q_PROPERTY(tavlin::IconChangeColor* anim MEMBER anim_)

 public:
  Q_INVOKABLE void MoveIcon(tavlin::EPlayerColor playerColor, tavlin::EPlayerColor opponentColor);
  /// Whether the colours are new.
  bool ChangeColorOwner(EPlayerColor playerColor, EPlayerColor opponentColor);

  bool iconPositivePoint = false;

 private:
  IconChangeColor* anim_ = nullptr;
  std::optional<std::pair<EPlayerColor, EPlayerColor>> colors_;
};

/// Stands the shown bubbles of the score preview on empty cells by the word's last letter, each
/// centred on as many cells side by side as its width takes (`PlaceBubbles`). One without room is
/// hidden.
class PreviewBubblePlacer : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::ABoardBuilder* boardBuilder MEMBER boardBuilder_)
  /// In the order in which they choose; each has a `bubbleWidth`.
  Q_PROPERTY(QList<QQuickItem*> bubbles MEMBER bubbles_)

 public:
  /// `cell` holds the last letter, in column `letterW`.
  Q_INVOKABLE void Place(QQuickItem* cell, int letterW);

 private:
  ABoardBuilder* boardBuilder_ = nullptr;
  QList<QQuickItem*> bubbles_;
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
