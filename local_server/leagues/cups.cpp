/*
 * Builds the colour JSON for the client's cup screens and finds a cup by its city.
 */
#include "local_server/leagues/cups.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavlin::server {

QString Cup::ColourConfig() const {
  QJsonObject config;
  const auto paint = [&](const char* colour, std::initializer_list<const char*> keys) {
    for (const char* key : keys) config[key] = colour;
  };
  paint(main, {"bg_main", "bg_info_player", "frame_border_color"});
  paint(dark, {"text_active", "text_toplist", "text_list", "popup_welcome_box",
               "popup_welcome_button_text", "popup_end_text_button", "popup_end_box_bg_color"});
  paint(accent, {"bg_active", "popup_welcome_city_name", "popup_welcome_button", "popup_end_reward",
                 "popup_end_button"});
  // These last two colours are the same for every cup.
  paint("#F3F1EC", {"bg_toplist"});
  paint("#FFFFFF",
        {"home_banner_text", "text_main", "bg_list", "text_info_player", "popup_welcome_title",
         "popup_welcome_description_text", "popup_welcome_text_timer", "popup_end_title",
         "popup_end_description", "popup_end_box_text_color"});
  return QJsonDocument(config).toJson(QJsonDocument::Compact);
}

// Compares with the English name exactly, case included, so a translated name finds nothing. The
// pointer leads into the constant kCups and stays valid throughout.
const Cup* FindCup(const QString& city) {
  for (const Cup& cup : kCups) {
    if (city == cup.city) return &cup;
  }
  return nullptr;
}

}  // namespace tavlin::server
