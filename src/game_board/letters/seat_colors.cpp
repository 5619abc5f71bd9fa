/*
 * Holds one table of seat colours for the whole program and lets every SeatColors object read it.
 * Show and Forget change the table and fire its event, which each object passes on as its own
 * signal; a change of skin does the same, since the real colours depend on it.
 */
#include "game_board/letters/seat_colors.h"

#include <QPointer>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/scene/qml_type.h"
#include "foundation/colors/color_util.h"
#include "game_board/skins/gameboard_skin_controller.h"

namespace tavlin {
namespace {

struct Table {
  // Turns null by itself when the board is destroyed, so Current then reports no seats even
  // without a call to Forget.
  QPointer<const QObject> board;
  SeatColors::Seats seats;
  Event<> onChange;
};

}  // namespace

TAVLIN_QML_TYPE(SeatColors)

SeatColors::SeatColors() {
  Global<Table>().onChange.Add(this, [this] { emit changed(); });
  GameboardSkinController::OnChangeSkin().Add(this, [this] { emit changed(); });
}

void SeatColors::Show(const QObject* board, const Seats& seats) {
  Table& table = Global<Table>();
  // Drawing the same game again stays silent, which spares the bound pictures an update.
  if (table.board == board && table.seats == seats) return;
  table.board = board;
  table.seats = seats;
  table.onChange();
}

void SeatColors::Forget(const QObject* board) {
  Table& table = Global<Table>();
  if (table.board != board) return;
  // The seats keep their old values; Current goes by the board alone.
  table.board = nullptr;
  table.onChange();
}

std::optional<SeatColors::Seats> SeatColors::Current() {
  const Table& table = Global<Table>();
  if (!table.board) return std::nullopt;
  return table.seats;
}

QColor SeatColors::mine() const {
  const auto seats = Current();
  return seats ? ColorUtil::GetRealColor(seats->mine) : QColor(Qt::transparent);
}

QColor SeatColors::theirs() const {
  const auto seats = Current();
  return seats ? ColorUtil::GetRealColor(seats->theirs) : QColor(Qt::transparent);
}

}  // namespace tavlin

#include "moc_seat_colors.cpp"
