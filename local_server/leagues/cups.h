#pragma once

#include <QString>

#include <array>

#include "local_server/world/tongue.h"

namespace tavlin::server {

/// The look of a cup. Colours are "#RRGGBB".
struct Cup {
  /// In English, which is also how the cup is known in the records and the addresses.
  const char* city;
  /// The city as the players read it.
  Wording name;
  const char* main;
  const char* dark;
  const char* accent;

  /// The colour of each part of the client's cup screens, as JSON.
  QString ColourConfig() const;
};

inline constexpr std::array kCups{
    Cup{"Lisbon",
        {"Lisbon", "Lisbonne", "Lisbona", "Lisboa", "Lissabon", "Lisboa"},
        "#1F7A8C",
        "#14505C",
        "#FFC857"},
    Cup{"Kyoto",
        {"Kyoto", "Kyoto", "Kyoto", "Kioto", "Kyoto", "Quioto"},
        "#B5475B",
        "#7A2E3E",
        "#FFD9A0"},
    Cup{"Oslo", {"Oslo", "Oslo", "Oslo", "Oslo", "Oslo", "Oslo"}, "#3D5A98", "#263A66", "#9FE3D0"}};

/// Null for a city without a cup.
const Cup* FindCup(const QString& city);

}  // namespace tavlin::server
