#include "leagues_shop/sharing/abstract_controller_window.h"

#include <QDateTime>
#include <QDir>

#include "engine/core/clock.h"
#include "engine/core/wiring.h"
#include "engine/scene/templates.h"
#include "foundation/localization/localization.h"
#include "platform/storage/data_folder.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

constexpr QSize kPictureSize{1080, 1440};
/// Enough for a share sheet that is still reading an earlier one.
constexpr qsizetype kKeptPictures = 3;

QString NewPicturePath() {
  const QString time = Time::UtcNow().toLocalTime().toString("yyyy-MM-dd_HH-mm-ss");
  return Wiring::Get<IDataFolder>().FilePath("screen" + time + ".jpg");
}

/// Each share writes a picture of its own; those before the last few are of no more use.
void RemoveOldPictures() {
  QDir folder(Wiring::Get<IDataFolder>().Path());
  // The names hold the time, so the newest come last.
  const QStringList pictures = folder.entryList({"screen*.jpg"}, QDir::Files, QDir::Name);
  for (qsizetype i = 0; i + kKeptPictures < pictures.size(); ++i) {
    if (!folder.remove(pictures[i]))
      Log::Warning("Cannot remove the shared picture {0}", pictures[i]);
  }
}

}  // namespace

void AbstractControllerWindow::Launch(const WindowParameters& parameters,
                                      Screenshots::ScreenshotSentBy callback) {
  share_.Stop();
  canvas_ = std::make_unique<OffscreenStage>(kPictureSize);
  window_ = Instantiate<AbstractWindow>(windowTemplate_, canvas_->root());
  window_->Init(parameters, [&] { share_ = StartRoutine(RenderAndShare(std::move(callback))); });
}

Routine AbstractControllerWindow::RenderAndShare(Screenshots::ScreenshotSentBy callback) {
  // Time for the window's components to start, and for cached pictures to arrive.
  co_await Frames(2);
  co_await EndOfFrame();
  const QImage picture = std::exchange(canvas_, {})->Render();

  const QString path = NewPicturePath();
  if (Screenshots::WriteImage(picture, path)) {
    RemoveOldPictures();
    Screenshots::ShareFile(path, Localization::Localize(LabelKeyConstants::SHARE_MESSAGE),
                           callback);
  } else {
    if (callback) callback(Screenshots::kFailed);
    ShowShareError();
  }
}

void ShowShareError() { SvcPopup::Instance().ShowErrorCanvasPopup("Txt.Share.Error"); }

}  // namespace tavlin

#include "moc_abstract_controller_window.cpp"
