#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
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

/// A bubble that wants to stand by the letter at `anchor`, on a row of `span` cells.
struct BubbleWish {
  QPoint anchor;
  int span = 1;
};

/// Where bubbles stand, each on a row of empty cells that no earlier bubble took, so that it covers
/// no letter: in the nearest ring around its anchor, on plain cells rather than stars or vortices,
/// the nearest, and then the farthest towards the first of `leanings`, then the second. Earlier
/// bubbles choose first. A bubble that finds no room gets no place.
std::vector<std::optional<QRect>> PlaceBubbles(const std::vector<BubbleWish>& wishes, QSize board,
                                               const CellTest& isEmpty, const CellTest& isSpecial,
                                               std::array<QPoint, 2> leanings);

/// The bubbles of the score preview, by the word's last letter, leaning to its right and below it.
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
