#include "leagues_shop/sharing/abstract_controller_window.h"

#include <QDateTime>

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

QString NewPicturePath() {
  const QString time = Time::UtcNow().toLocalTime().toString("yyyy-MM-dd_HH-mm-ss");
  return Wiring::Get<IDataFolder>().FilePath("screen" + time + ".jpg");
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
