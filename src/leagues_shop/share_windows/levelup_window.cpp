/*
 * Applies each parameter to its widget as soon as it is read.
 */
#include "leagues_shop/share_windows/levelup_window.h"

#include "shell/images/player_image_controller.h"

namespace tavlin {

TAVLIN_QML_TYPE(LevelupWindow)
TAVLIN_QML_TYPE(LevelupController)

bool LevelupWindow::ParseInitParam(const QString& key, const QString& value) {
  if (key == "subtitle") {
    subtitle_->SetText(value);
  } else if (key == "picture") {
    picture_->LoadFromUrl(value);
  } else if (int level = 0; key == "level" && ParseNumber(value, level)) {
    // Inactive objects are searched too, so a hidden level image is found. There must be one, as
    // the result is used unchecked.
    GetComponentInChildren<ILevelImage>(level_, Search::kIncludeInactive)->Init(level);
  } else {
    // Reached by an unknown key and also by a level that is no number.
    return false;
  }
  return true;
}

}  // namespace tavlin

#include "moc_levelup_window.cpp"
