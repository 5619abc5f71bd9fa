#pragma once

#include <QColor>
#include <QString>

#include "foundation/colors/player_color.h"

namespace tavlin {

/// The colours of the current board skin, which lives in a higher layer.
class ISkinColors {
 public:
  /// The players' colours, numbered as among all the keys of a skin.
  enum class Key {
    JELLY_PINK = 14,
    JELLY_BLUE,
    JELLY_YELLOW,
    JELLY_GREEN,
    JELLY_PINK_DARK,
    JELLY_BLUE_DARK,
    JELLY_YELLOW_DARK,
    JELLY_GREEN_DARK
  };

  virtual ~ISkinColors() = default;
  virtual QColor GetColor(Key key) const = 0;
};

/// Player colours and hexadecimal colours.
namespace ColorUtil {

/// From a member's exact name or its number. Anything else gives false and `GREY`.
bool TryParse(const QString& text, EPlayerColor& color);
EPlayerColor GetPlayerColor(const QString& name);

/// How the skin draws a player's colour. A name that is none gives transparent black.
QColor GetRealColor(EPlayerColor color);
QColor GetRealColor(const QString& name);
QColor GetRealDarkColor(EPlayerColor color);
QColor GetRealDarkColor(const QString& name);

/// 15 for a character that is no hexadecimal digit.
int HexToDecimal(QChar digit);
/// From the first six characters, "RRGGBB". Throws `FormatError` when there are fewer.
QColor ParseHex(const QString& text);
/// From "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". Throws `FormatError`.
QColor HexToColor(QString text);

}  // namespace ColorUtil
}  // namespace tavlin
