/*
 * Shows the picture and the date as soon as their parameters are read, and the medal once all of
 * them are.
 */
#include "leagues_shop/share_windows/congrats_hof_window.h"

namespace tavlin {

TAVLIN_QML_TYPE(CongratsHOFWindow)
TAVLIN_QML_TYPE(CongratsHOFWindowController)

bool CongratsHOFWindow::ParseInitParam(const QString& key, const QString& value) {
  if (key == "picture") {
    picture_->LoadFromUrl(value);
  } else if (key == "date") {
    date_->SetText(value);
  } else {
    return key == "medal" && ParseNumber(value, medal_);
  }
  return true;
}

void CongratsHOFWindow::AfterSetInitParameters() {
  // A number outside the list, such as -1, keeps the image already there.
  medalImg_->SetSource(medalSprites_.value(medal_, medalImg_->source()));
}

}  // namespace tavlin

#include "moc_congrats_hof_window.cpp"
