/*
 * Translates texts and player colours into drawable colours. Names are first parsed to an
 * EPlayerColor, whose number then picks a skin key, and the skin supplies the colour itself. The
 * two hexadecimal parsers are separate from this and differ in strictness: one replaces a bad
 * digit, the other throws.
 */
#include "foundation/colors/color_util.h"

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/utils/enum_utils.h"

namespace tavlin::ColorUtil {
namespace {

using enum ISkinColors::Key;

// By `EPlayerColor`. Grey shares the blue colours.
constexpr std::array RealColors{JELLY_BLUE, JELLY_PINK, JELLY_BLUE, JELLY_YELLOW, JELLY_GREEN};
// Same order as RealColors, so ORANGE, number 3, gets the dark yellow. A new player colour needs
// an entry in both arrays, as the lookups use at(), which throws beyond the end.
constexpr std::array RealDarkColors{JELLY_BLUE_DARK, JELLY_PINK_DARK, JELLY_BLUE_DARK,
                                    JELLY_YELLOW_DARK, JELLY_GREEN_DARK};

// An empty result keeps a failed parse apart from a real GREY, so that each caller can choose its
// own fallback.
std::optional<EPlayerColor> ParseOrWarn(const QString& name, const char* warning) {
  if (EPlayerColor color{}; TryParse(name, color)) return color;
  Log::Warning("{0} [{1}]", warning, name);
  return std::nullopt;
}

void RequireSixDigits(const QString& text) {
  if (text.size() < 6) throw FormatError("Too short for a colour: " + text);
}

}  // namespace

bool TryParse(const QString& text, EPlayerColor& color) {
  for (const EPlayerColor member : EnumUtils::Members<EPlayerColor>()) {
    // The comparison is exact: "ORANGE" and "3" both give ORANGE, while "orange" and "03" fail.
    if (text == ToString(member) || text == QString::number(static_cast<int>(member))) {
      color = member;
      return true;
    }
  }
  color = EPlayerColor::GREY;
  return false;
}

EPlayerColor GetPlayerColor(const QString& name) {
  return ParseOrWarn(name, "cannot find color").value_or(EPlayerColor::GREY);
}

QColor GetRealColor(EPlayerColor color) {
  return Wiring::Get<ISkinColors>().GetColor(RealColors.at(static_cast<size_t>(color)));
}

QColor GetRealColor(const QString& name) {
  const auto color = ParseOrWarn(name, "Cannot find color");
  return color ? GetRealColor(*color) : Qt::transparent;
}

QColor GetRealDarkColor(EPlayerColor color) {
  return Wiring::Get<ISkinColors>().GetColor(RealDarkColors.at(static_cast<size_t>(color)));
}

QColor GetRealDarkColor(const QString& name) {
  const auto color = ParseOrWarn(name, "Cannot find dark color");
  return color ? GetRealDarkColor(*color) : Qt::transparent;
}

int HexToDecimal(QChar digit) {
  bool parsed = false;
  const int value = QString(digit).toInt(&parsed, 16);
  // A bad character counts as F, so "Z8" read as a channel by ParseHex gives 16 * 15 + 8 = 248.
  return parsed ? value : 15;
}

QColor ParseHex(const QString& text) {
  RequireSixDigits(text);
  const auto channel = [&](int at) {
    return 16 * HexToDecimal(text[at]) + HexToDecimal(text[at + 1]);
  };
  return {channel(0), channel(2), channel(4)};
}

QColor HexToColor(QString text) {
  // The prefix has to go before the length is looked at: "0xFF8800" has eight characters and would
  // otherwise seem to carry an alpha channel.
  text.remove("0x").remove('#');
  RequireSixDigits(text);
  const auto channel = [&](int at) -> int {
    bool parsed = false;
    const ushort value = text.mid(at, 2).toUShort(&parsed, 16);
    if (!parsed) throw FormatError("Not a hexadecimal colour: " + text);
    return value;
  };
  // Only exactly eight digits carry an alpha; with any other accepted length the colour is opaque
  // and the digits after the sixth are ignored.
  return {channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 255};
}

}  // namespace tavlin::ColorUtil
