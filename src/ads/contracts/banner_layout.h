#pragma once

#include <QColor>

#include <optional>

/// How a banner is asked to look.
namespace tavlin::Ad {

enum class Size { BannerAuto, BannerAdaptive, Banner320X50, Banner300X250, Banner728X90 };

enum class Position { Bottom, BottomLeft, BottomRight, Top, TopLeft, TopRight };

/// A banner as it is wanted, or as it stands. The default is a hidden one.
struct BannerRequest {
  bool operator==(const BannerRequest&) const = default;

  Ad::Position Position = Ad::Position::Bottom;
  /// Absent keeps the colour that the banner has.
  std::optional<QColor> BackgroundColor;
  bool Visible = false;
};

}  // namespace tavlin::Ad
