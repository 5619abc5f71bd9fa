/*
 * Shows a text and an optional picture in an overlay dialog, whose buttons copy either one to the
 * clipboard or save the picture as a file. Share builds a new dialog and binds its buttons through
 * OnClick; the copy and save actions end in Report, which writes the outcome into that dialog.
 */
#include "platform/share/desktop_share_sheet.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include "engine/core/format.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace tavlin {
namespace {

/// A path in `folder` that is named after `file` and not taken.
QString FreePath(const QDir& folder, const QFileInfo& file) {
  QString name = file.fileName();
  // Numbering starts at 2 and builds on the original name: if cat.png is taken, cat (2).png is
  // tried, then cat (3).png.
  for (int copy = 2; folder.exists(name); ++copy) {
    name = Format("{0} ({1}).{2}", file.completeBaseName(), copy, file.suffix());
  }
  return folder.filePath(name);
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(QString save_folder) : save_folder_(std::move(save_folder)) {
  if (save_folder_.isEmpty())
    save_folder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

void DesktopShareSheet::Share(const QString& text, const QString& image_path) {
  // Closes an earlier sheet first, because dialog_ can refer to only one.
  Close();
  const QImage image = image_path.isEmpty() ? QImage() : QImage(image_path);
  dialog_ = Instantiate("platform/share/Sheet", Stage::Instance().overlay(), {{"message", text}});
  GetComponent<Picture>(FindChild(dialog_, "sharedPicture"))->SetTexture(image);

  // The actions capture copies, as the arguments of Share may be gone by the time of a click.
  OnClick("copyText", [this, text] {
    QGuiApplication::clipboard()->setText(text);
    Report(qtTrId("Txt.Desktop.Share.TextCopied"));
  });
  OnClick("copyPicture", [this, image] {
    QGuiApplication::clipboard()->setImage(image);
    Report(qtTrId("Txt.Desktop.Share.PictureCopied"));
  });
  OnClick("savePicture", [this, image_path] { Save(image_path); });
  OnClick("close", [this] { Close(); });
}

void DesktopShareSheet::OnClick(const QString& button, std::function<void()> action) {
  GetComponent<Button>(FindChild(dialog_, button))->OnClick.Add(this, std::move(action));
}

void DesktopShareSheet::Save(const QString& image_path) {
  // In a folder that does not exist yet no name is taken, so this can run before mkpath.
  const QString target = FreePath(QDir(save_folder_), QFileInfo(image_path));
  // QFile::copy never overwrites, so a target that appears in the meantime makes the save fail
  // instead of being replaced.
  const bool saved = QDir().mkpath(save_folder_) && QFile::copy(image_path, target);
  Report(
      saved ? Format(qtTrId("Txt.Desktop.Share.Saved"), BreakableOnlyAfter(target, u"/"))
            : Format(qtTrId("Txt.Desktop.Share.NotSaved"), BreakableOnlyAfter(save_folder_, u"/")));
}

void DesktopShareSheet::Report(const QString& outcome) { dialog_->setProperty("outcome", outcome); }

void DesktopShareSheet::Close() { Destroy(dialog_); }

}  // namespace tavlin
