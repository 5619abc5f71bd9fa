/*
 * Wraps a theme from the server and gives each part of the screen its own colour getter. The
 * getters all go through GetColor() with a fixed key of the JSON configuration. Some return an
 * optional, so that the caller can keep the colour it has; others settle the matter with white,
 * black or a fallback that the caller passes.
 */
#pragma once

#include <QColor>
#include <QJsonObject>

#include <optional>

#include "protocol/dto/leagues.h"

namespace tavlin {

/// The name, pictures and colours that the server chose for a cup. Where a colour is absent, the
/// caller keeps its own.
class TournamentThemeDecorator {
 public:
  using Color = std::optional<QColor>;

  // Without a configuration GetColor() returns at once, so every optional colour is absent and
  // nothing is logged.
  TournamentThemeDecorator() = default;
  /// `theme` may be null. A malformed configuration or colour counts as absent.
  explicit TournamentThemeDecorator(dto::Ref<dto::LeagueClientLeagueTheme> theme);

  /// These three are null without a theme.
  QString GetCityName() const { return theme_.OrEmpty().name; }
  QString GetTopBgImageUrl() const { return theme_.OrEmpty().backgroundImagePath; }
  QString GetBadgeImageUrl() const { return theme_.OrEmpty().badgeImagePath; }

  // Absent when there is no configuration, no such key, a value that is not a string, or a string
  // that does not parse as a colour. Nothing is cached, so each call searches and parses again.
  Color GetColor(const QString& key) const;

  // The home banner and the leagues screen.
  QColor GetHomeBannerTextColor() const { return GetColor("home_banner_text").value_or(Qt::white); }
  // The keys are a contract with the server's configuration. A renamed key does not fail the
  // build; it only logs a warning and the colour is gone.
  Color GetBgMainColor() const { return GetColor("bg_main"); }
  Color GetTextMainColor() const { return GetColor("text_main"); }
  Color GetGroupActiveBgColor() const { return GetColor("bg_active"); }
  Color GetGroupActiveTextColor() const { return GetColor("text_active"); }
  Color GetBgTopListColor() const { return GetColor("bg_toplist"); }
  Color GetTextTopListColor() const { return GetColor("text_toplist"); }
  Color GetBgListColor() const { return GetColor("bg_list"); }
  Color GetTextListColor() const { return GetColor("text_list"); }
  // The fallback is the caller's present colour, so a row keeps its look when the theme says
  // nothing about it.
  QColor GetBgInfoPlayerColor(const QColor& fallback) const {
    return GetColor("bg_info_player").value_or(fallback);
  }
  QColor GetTextInfoPlayerColor(const QColor& fallback) const {
    return GetColor("text_info_player").value_or(fallback);
  }
  QColor GetFrameBorderColor(const QColor& fallback) const {
    return GetColor("frame_border_color").value_or(fallback);
  }

  // The welcome popup.
  Color GetPopupWelcomeTitleColor() const { return GetColor("popup_welcome_title"); }
  Color GetPopupWelcomeCityNameColor() const { return GetColor("popup_welcome_city_name"); }
  Color GetPopupWelcomeDescriptionTextColor() const {
    return GetColor("popup_welcome_description_text");
  }
  Color GetPopupWelcomeTimerTextColor() const { return GetColor("popup_welcome_text_timer"); }
  Color GetPopupWelcomeBoxTimerColor() const { return GetColor("popup_welcome_box"); }
  Color GetPopupWelcomeButtonBgColor() const { return GetColor("popup_welcome_button"); }
  Color GetPopupWelcomeButtonTextColor() const { return GetColor("popup_welcome_button_text"); }

  // The end popup and its share window.
  Color GetPopupEndTitleTextColor() const { return GetColor("popup_end_title"); }
  Color GetPopupEndDescriptionTextColor() const { return GetColor("popup_end_description"); }
  Color GetPopupEndRewardsColor() const { return GetColor("popup_end_reward"); }
  // The button's two defaults, black here and white for its text, contrast with each other, so
  // change them together.
  QColor GetPopupEndButtonColorBgColor() const {
    return GetColor("popup_end_button").value_or(Qt::black);
  }
  QColor GetPopupEndButtonColorTextColor() const {
    return GetColor("popup_end_text_button").value_or(Qt::white);
  }
  // Optional, unlike the button colours above: the caller must decide what an absent box colour
  // means.
  Color GetPopupEndBoxBgColor() const { return GetColor("popup_end_box_bg_color"); }
  Color GetPopupEndBoxTextColor() const { return GetColor("popup_end_box_text_color"); }

 private:
  dto::Ref<dto::LeagueClientLeagueTheme> theme_;
  // An empty JSON object still counts as a configuration. Each lookup then logs its missing key,
  // which does not happen when this is unset.
  std::optional<QJsonObject> jsonConf_;
};

}  // namespace tavlin
