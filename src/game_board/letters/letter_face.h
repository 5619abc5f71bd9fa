#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include "engine/ui/painted_item.h"

namespace tavlin {

/// The looks of a tile in play. It draws what the kit's `Tile` does, but as one item and from a
/// cached picture, because a whole board of them is made anew for every move.
class LetterFace : public PaintedItem {
  Q_OBJECT
  Q_PROPERTY(QString letter MEMBER letter NOTIFY changed)
  Q_PROPERTY(QString family MEMBER family_ NOTIFY changed)
  Q_PROPERTY(QColor lightInk MEMBER lightInk_ NOTIFY changed)
  Q_PROPERTY(QColor darkInk MEMBER darkInk_ NOTIFY changed)
  /// The player's colour, by the name of its trigger: "Pink", "Blue", "Yellow" or "Green".
  Q_PROPERTY(QString shade MEMBER shade_ NOTIFY changed)
  /// The second seat's shade, in which the tile carries a dot.
  Q_PROPERTY(QString dottedShade MEMBER dottedShade NOTIFY changed)
  Q_PROPERTY(Mark mark MEMBER mark_ NOTIFY changed)
  /// Its width while it turns over, from 1 down to 0.
  Q_PROPERTY(double flip MEMBER flip_ NOTIFY changed)

 public:
  /// A ring while the tile is part of the move being made; a line under the last move's letters.
  enum Mark { Plain, Ringed, Underlined };
  Q_ENUM(Mark)

  LetterFace();

  QString letter;
  QString dottedShade;

 signals:
  void changed();

 private:
  void Paint(QPainter& painter) const override;
  QPixmap Picture(int pixels) const;
  void Draw(QPainter& painter, const QColor& color, const QColor& edge) const;

  /// The picture last drawn and what it was drawn for, so that a tile in motion neither names
  /// nor looks up its picture again in every frame.
  struct Drawn {
    int pixels = 0;
    QRgb color = 0;
    Mark mark = Plain;
    bool dotted = false;
    QString letter;
    QPixmap picture;
  };
  mutable Drawn drawn_;

  QString family_;
  QColor lightInk_;
  QColor darkInk_;
  QString shade_ = "Blue";
  Mark mark_ = Plain;
  double flip_ = 1;
};

}  // namespace tavlin
