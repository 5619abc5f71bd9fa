#pragma once

#include <QColor>

#include <optional>

#include "protocol/dto/leagues.h"

class QQuickItem;

namespace tavlin {

class Picture;

/// Colours a graphic, unless the theme has no colour for it.
void Tint(QQuickItem* graphic, const std::optional<QColor>& color);

/// Draws the arrow of a zone in that zone's colour.
void ShowZoneSign(Picture* sign, dto::LeagueZoneDto zone);
QColor ZoneColor(dto::LeagueZoneDto zone);

/// Such as "Gold".
QString ShortLeagueName(int level);

}  // namespace tavlin
