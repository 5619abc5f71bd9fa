#pragma once

#include <QColor>

#include <map>
#include <vector>

#include "protocol/dto/dto_fwd.h"
#include "shell/behaviours/color_chooser.h"

class QJsonObject;

namespace tavlin {

using TavlinColorKey = ColorChooser::TavlinColorKey;

/// One look of the board: a colour or a sprite for each key. Asking for a key that it lacks throws.
class GameBoardSkin {
 public:
  enum class ValueTypeTavlinColorEnum { colorValue, spriteValue };

  struct ValueTavlinColor {
    QColor colorValue;
    /// An image's resource path; may be empty.
    QString spriteValue;
    ValueTypeTavlinColorEnum valueType = ValueTypeTavlinColorEnum::colorValue;
  };

  struct TavlinColorUnion {
    TavlinColorKey key;
    ValueTavlinColor value;
  };

  /// Of two entries with one key the later holds. No entries at all give the standard look.
  explicit GameBoardSkin(std::vector<TavlinColorUnion> colors);

  static std::vector<TavlinColorUnion> Standard();

  QColor GetColor(TavlinColorKey key) const { return ValueOf(key).colorValue; }
  QString GetSprite(TavlinColorKey key) const { return ValueOf(key).spriteValue; }
  ValueTypeTavlinColorEnum GetTypeValue(TavlinColorKey key) const { return ValueOf(key).valueType; }
  bool HasKey(TavlinColorKey key) const { return colorsDico_.contains(key); }

 private:
  const ValueTavlinColor& ValueOf(TavlinColorKey key) const;

  std::map<TavlinColorKey, ValueTavlinColor> colorsDico_;
};

/// The skin of each bet type.
struct SwitchBetweenSkin {
  /// From an object with a member for each bet type, and one named "all" that they share. These
  /// list how a skin differs from the standard look: "#RRGGBB" or a sprite's path, by key.
  static SwitchBetweenSkin Parse(const QJsonObject& asset);

  std::map<dto::BetTypeDto, GameBoardSkin> SubSkinsDico;
};

}  // namespace tavlin
