#pragma once

#include <QColor>
#include <QObject>

#include <optional>

#include "foundation/colors/player_color.h"

namespace tavlin {

/// The seats of the game on the board that stands, as the pictures that explain a rule draw them:
/// the player's tiles in the player's colour, the opponent's in theirs, and the dot on the second
/// seat's, as the board does. Without a board it knows nothing, and the pictures keep their own.
///
///     SeatColors { id: seats }
///     Tile { color: seats.known ? seats.mine : Theme.pink }
class SeatColors : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool known READ known NOTIFY changed)
  Q_PROPERTY(QColor mine READ mine NOTIFY changed)
  Q_PROPERTY(QColor theirs READ theirs NOTIFY changed)
  Q_PROPERTY(bool mineDotted READ mineDotted NOTIFY changed)

 public:
  struct Seats {
    EPlayerColor mine = EPlayerColor::PINK;
    EPlayerColor theirs = EPlayerColor::BLUE;
    /// The player sits in the second seat.
    bool mineDotted = false;

    bool operator==(const Seats&) const = default;
  };

  SeatColors();

  /// Called by a board as it draws its game.
  static void Show(const QObject* board, const Seats& seats);
  /// Called by a board as it closes; one that has been followed by another changes nothing.
  static void Forget(const QObject* board);
  static std::optional<Seats> Current();

  bool known() const { return Current().has_value(); }
  /// Transparent while nothing is known.
  QColor mine() const;
  QColor theirs() const;
  bool mineDotted() const { return Current().value_or(Seats{}).mineDotted; }

 signals:
  void changed();
};

}  // namespace tavlin
