/*
 * Parses the theme's JSON text once, at construction, and then looks up each colour by key on
 * request.
 */
#include "leagues_shop/leagues/tournament_theme_decorator.h"

#include <QJsonDocument>

#include "engine/core/log.h"
#include "foundation/colors/color_util.h"

namespace tavlin {

TournamentThemeDecorator::TournamentThemeDecorator(dto::Ref<dto::LeagueClientLeagueTheme> theme)
    : theme_(std::move(theme)) {
  const auto config = QJsonDocument::fromJson(theme_.OrEmpty().config.toUtf8());
  // Empty text, broken JSON and a top-level array all leave the configuration unset.
  if (config.isObject()) jsonConf_ = config.object();
}

TournamentThemeDecorator::Color TournamentThemeDecorator::GetColor(const QString& key) const {
  if (!jsonConf_) return std::nullopt;
  const QJsonValue value = jsonConf_->value(key);
  // A missing key is logged and then fails the string test below, so it ends as an absent colour.
  if (value.isUndefined()) Log::Warning("There is no entry for key : {0}", key);
  if (!value.isString()) return std::nullopt;
  try {
    return ColorUtil::HexToColor(value.toString());
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

}  // namespace tavlin
