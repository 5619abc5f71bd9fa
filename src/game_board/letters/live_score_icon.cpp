/*
 * Finds room for the score preview's bubbles and fills in their colour and text.
 * PreviewBubblePlacer turns the shown items into widths in cells, lets PlaceBubbles search the
 * board for empty rows, and moves each item to the row it was given. The search itself knows only
 * coordinates and two cell tests, so it does not depend on the scene.
 */
#include "game_board/letters/live_score_icon.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/qml_type.h"
#include "foundation/colors/color_util.h"
#include "foundation/localization/locale_utils.h"

namespace tavlin {

TAVLIN_QML_TYPE(IconChangeColor)
TAVLIN_QML_TYPE(MovePopupIconOnLetter)
TAVLIN_QML_TYPE(PreviewBubblePlacer)
TAVLIN_QML_TYPE(IconScore)

std::vector<std::optional<QRect>> PlaceBubbles(const std::vector<BubbleWish>& wishes, QSize board,
                                               const CellTest& isEmpty, const CellTest& isSpecial,
                                               std::array<QPoint, 2> leanings) {
  std::vector<QPoint> given;
  std::vector<std::optional<QRect>> places;
  for (const auto& [anchor, span] : wishes) {
    std::optional<QRect> best;
    // Tuples compare from left to right, so a later entry matters only when all earlier ones tie.
    std::tuple<int, int, double, double, double> bestRank;
    for (int y = 0; y < board.height(); ++y) {
      for (int x = 0; x + span <= board.width(); ++x) {
        bool free = true;
        // Starts above any distance possible for an anchor on the board, so the first cell always
        // lowers it.
        int ring = board.width() + board.height();
        int specials = 0;
        for (QPoint cell(x, y); cell.x() < x + span; cell.rx()++) {
          free &= isEmpty(cell) && std::ranges::find(given, cell) == given.end();
          // The ring is the larger of the column and row distances, taken for the nearest cell of
          // the row: a diagonal neighbour is in ring 1, like a direct one.
          ring =
              std::min(ring, std::max(std::abs(cell.x() - anchor.x()), std::abs(y - anchor.y())));
          specials += isSpecial(cell);
        }
        if (!free) continue;
        // Measured from the middle of the row: cells 7 and 8 have their middle at 7.5, half a cell
        // right of an anchor in column 7.
        const double dx = x + (span - 1) / 2.0 - anchor.x();
        const double dy = y - anchor.y();
        const auto towards = [&](QPoint leaning) { return dx * leaning.x() + dy * leaning.y(); };
        // The leanings are negated because the smallest rank wins. With span 2, anchor (7, 7),
        // leanings right and down and all else free and plain, the rows starting at (6, 8), (7, 8)
        // and (7, 6) tie at squared distance 1.25. Leaning right drops the first, leaning down
        // picks (7, 8).
        const auto rank = std::tuple(ring, specials, dx * dx + dy * dy, -towards(leanings[0]),
                                     -towards(leanings[1]));
        if (!best || rank < bestRank) {
          best = QRect(x, y, span, 1);
          bestRank = rank;
        }
      }
    }
    if (best) {
      // Later bubbles must see these cells as taken.
      for (int x = best->left(); x <= best->right(); ++x) given.emplace_back(x, best->top());
    }
    // An empty place is stored too, so that results keep the index of their wish.
    places.push_back(best);
  }
  return places;
}

std::vector<std::optional<QRect>> PlaceBubbles(QPoint last, QSize board, const CellTest& isEmpty,
                                               const CellTest& isSpecial,
                                               const std::vector<int>& spans) {
  std::vector<BubbleWish> wishes;
  for (const int span : spans) wishes.push_back({last, span});
  return PlaceBubbles(wishes, board, isEmpty, isSpecial, {QPoint(1, 0), QPoint(0, 1)});
}

void IconChangeColor::ChangeColor(EPlayerColor playerColor) {
  SetColor(object(), ColorUtil::GetRealColor(playerColor));
}

void MovePopupIconOnLetter::MoveIcon(EPlayerColor playerColor, EPlayerColor opponentColor) {
  // Appearing again restarts the animation.
  SetActive(object(), false);
  SetActive(object(), true);
  ChangeColorOwner(playerColor, opponentColor);
}

bool MovePopupIconOnLetter::ChangeColorOwner(EPlayerColor playerColor, EPlayerColor opponentColor) {
  const std::pair colors(playerColor, opponentColor);
  // Before the first call there are no stored colours, which differs from any pair, so the first
  // call always paints.
  if (std::exchange(colors_, colors) == colors) return false;
  anim_->ChangeColor(iconPositivePoint ? opponentColor : playerColor);
  return true;
}

void PreviewBubblePlacer::Place(QQuickItem* cell, int letterW) {
  ABoardBuilder& board = *boardBuilder_;
  const auto cellAt = [&](QPoint at) { return board.GetCell(at.x(), at.y()); };
  // Only the column is given, so the row is found by walking down until the cell's item matches.
  QPoint last(letterW, 0);
  while (last.y() < board.height() && cellAt(last)->gameObject() != cell) last.ry()++;
  if (last.y() == board.height()) return Log::Warning("The preview's cell is not on the board");

  std::vector<QQuickItem*> shown;
  std::vector<int> spans;
  for (QQuickItem* bubble : std::as_const(bubbles_)) {
    if (!IsActive(bubble)) continue;
    shown.push_back(bubble);
    // Rounded up to whole cells: a bubble 90 wide over cells of 40 takes 3. The minimum of 1
    // covers a bubble that has no width yet.
    spans.push_back(std::max(
        1, static_cast<int>(std::ceil(bubble->property("bubbleWidth").toReal() / cell->width()))));
  }
  // Hidden bubbles were left out, so they take no room, and places runs parallel to shown.
  const auto places = PlaceBubbles(
      last, {board.width(), board.height()}, [&](QPoint at) { return !cellAt(at)->HasLetter(); },
      [&](QPoint at) { return cellAt(at)->isStar() || cellAt(at)->isVortex(); }, spans);
  for (size_t i = 0; i < shown.size(); ++i) {
    QQuickItem* bubble = shown[i];
    if (!places[i]) {
      SetActive(bubble, false);
      continue;
    }
    const QQuickItem* first = cellAt(places[i]->topLeft())->gameObject();
    // QRect's right edge is inclusive, so topRight is the last cell of the row itself and not the
    // one after it.
    const QQuickItem* end = cellAt(places[i]->topRight())->gameObject();
    // Both end cells are mapped into the bubble's parent, whose coordinates setPosition expects.
    // The bubble's origin lands on the centre of the row.
    const QRectF span = first->mapRectToItem(bubble->parentItem(), first->boundingRect())
                            .united(end->mapRectToItem(bubble->parentItem(), end->boundingRect()));
    bubble->setPosition(span.center());
  }
}

void IconScore::Score(int score) {
  const bool taken = GetComponent<MovePopupIconOnLetter>()->iconPositivePoint;
  scoreIcon_->SetText(Format(taken ? "- {0}" : "+ {0}", score));
}

void IconScore::Victory() { scoreIcon_->SetText(LocaleUtils::Get("Txt.Popup.LiceScore.Victory")); }

}  // namespace tavlin

#include "moc_live_score_icon.cpp"
