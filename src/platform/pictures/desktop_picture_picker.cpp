/*
 * Browses folders in an overlay dialog and hands the chosen path, or nothing, to a stored
 * callback. Pick builds the dialog and opens the remembered folder; a folder row leads back into
 * Open, which refills the same dialog, while a file row or the close button ends in Finish.
 * folder_ outlives the dialog, so a later Pick starts where the last one stopped.
 */
#include "platform/pictures/desktop_picture_picker.h"

#include <QStandardPaths>

#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"

namespace tavlin {
namespace {

/// Every row is a real item, so a huge folder shows only its beginning.
constexpr int kMostRows = 500;

QString StartFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

}  // namespace

DesktopPicturePicker::DesktopPicturePicker() : folder_(StartFolder()) {}

void DesktopPicturePicker::Pick(const Texts& texts, Done done) {
  done_ = std::move(done);
  // An open dialog keeps its texts and folder; only the callback changes.
  if (dialog_) return;

  dialog_ = Instantiate("platform/pictures/PictureBrowser", Stage::Instance().overlay(),
                        {{"heading", texts.title}, {"emptyText", texts.empty_folder}});
  connect(GetComponent<Button>(FindChild(dialog_, "close")), &Button::clicked, this,
          [this] { Finish(std::nullopt); });
  GetComponent<Button>(FindChild(dialog_, "parentFolder"))->OnClick.Add(this, [this] {
    Open(folder_.filePath(".."));
  });
  Open(folder_.path());
}

void DesktopPicturePicker::Open(const QString& folder) {
  // The parent button passes a path such as /a/b/.., which becomes /a here; uncleaned, its dirName
  // would be two dots.
  folder_.setPath(QDir::cleanPath(folder));
  // AllDirs lists sub-folders although their names match none of the patterns.
  const QFileInfoList entries =
      folder_.entryInfoList({"*.png", "*.jpg", "*.jpeg"},
                            QDir::AllDirs | QDir::Files | QDir::Readable | QDir::NoDotAndDotDot,
                            QDir::DirsFirst | QDir::IgnoreCase);
  dialog_->setProperty("folder", folder_.isRoot() ? folder_.path() : folder_.dirName());
  dialog_->setProperty("atRoot", folder_.isRoot());
  dialog_->setProperty("empty", entries.isEmpty());

  auto* scroll = GetComponentInChildren<ScrollRect>(dialog_);
  DestroyChildren(scroll->content());
  scroll->SetOffset({});
  for (const QFileInfo& entry : entries.mid(0, kMostRows)) {
    auto* row = Instantiate<Button>("platform/pictures/PictureBrowserRow", scroll->content(),
                                    {{"text", entry.fileName()}, {"isFolder", entry.isDir()}});
    row->OnClick.Add(
        this, [this, entry] { entry.isDir() ? Open(entry.filePath()) : Finish(entry.filePath()); });
  }
}

void DesktopPicturePicker::Finish(const std::optional<QString>& path) {
  Destroy(dialog_);
  // Emptied before the call, so a callback may call Pick again and keep its new request.
  std::exchange(done_, {})(path);
}

}  // namespace tavlin
