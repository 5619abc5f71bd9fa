/*
 * Captures the screen or a zone of it, keeps the images in memory by key, writes them to files and
 * hands those to the share sheet. Capturing waits for the end of the frame, so reading, persisting
 * or sharing by key works only after the routine has stored its image. An image stays in memory
 * until it is removed, and its file is separate: removing one leaves the other.
 */
#include "leagues_shop/sharing/screenshots.h"

#include <QFile>
#include <QImageWriter>
#include <QPolygonF>

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "platform/share/share_sheet.h"
#include "platform/storage/data_folder.h"

namespace tavlin {

namespace Screenshots {
namespace {

constexpr auto GAMEBOARD_END_FORMAT = "GAME_END_{0}";

// A type of its own, which keeps this store apart from any other hash of images.
struct Captures : QHash<QString, QImage> {};

// The format has no alpha channel, so a capture has no transparent pixels.
QImage CaptureScreen() {
  return Stage::Instance().Capture().convertToFormat(QImage::Format_RGB888);
}

QImage CaptureZone(const SceneObject* zone) {
  const QRectF world = WorldRect(zone);
  const QRectF area =
      GetScreenRect({world.topLeft(), world.topRight(), world.bottomRight(), world.bottomLeft()});
  const QImage screen = CaptureScreen();
  // Only the pixels that the zone covers whole: those on an edge that falls between two pixels
  // are blended with whatever lies behind the zone.
  constexpr double kSlack = 1e-6;
  // The slack absorbs rounding errors: a left edge at 100.0000000001 gives column 100, where a
  // plain ceil would give 101. A real fraction still counts, so 100.4 gives 101.
  const auto first = [](double edge) { return static_cast<int>(std::ceil(edge - kSlack)); };
  const auto end = [](double edge) { return static_cast<int>(std::floor(edge + kSlack)); };
  const int left = first(area.left());
  // The area measures y from the bottom of the screen, an image from its top. On a screen 1000
  // pixels high, an area from 200 to 500 covers the rows from 500 up to 800.
  const int top = first(screen.height() - area.bottom());
  return screen.copy(left, top, end(area.right()) - left, end(screen.height() - area.top()) - top);
}

QImage Scaled(const QImage& image, float scale) {
  // Fractions of a pixel are cut off: 1081 by 2400 at a scale of 0.5 becomes 540 by 1200.
  const auto scaled = [scale](int pixels) { return static_cast<int>(pixels * double{scale}); };
  return image.scaled(scaled(image.width()), scaled(image.height()), Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

// Takes its parameters by value, since it resumes at the end of the frame, when the caller's own
// may be gone.
Routine Take(QString key, ScreenshotTaken callback, std::function<QImage()> capture, float scale) {
  co_await EndOfFrame();
  // A key that already has an image gets that one back, whatever the scale asked for now; remove
  // it first to capture anew. Nothing is stored under an empty key, so that captures each time.
  QImage image = Global<Captures>().value(key);
  if (image.isNull()) image = Scaled(capture(), scale);
  if (!key.isEmpty()) Global<Captures>().insert(key, image);
  if (callback) callback(image);
}

}  // namespace

Routine TakeScreenshot(QString screenshotKey, ScreenshotTaken callback, float scale) {
  return Take(std::move(screenshotKey), std::move(callback), CaptureScreen, scale);
}

Routine TakeScreenshotFromRect(QString screenshotKey, ScreenshotTaken callback,
                               WeakRef<QQuickItem> readZone, float scale) {
  // The zone is checked when the capture runs, as it may be destroyed during the wait; the
  // callback then gets a null image.
  const auto capture = [readZone] { return readZone ? CaptureZone(readZone) : QImage(); };
  return Take(std::move(screenshotKey), std::move(callback), capture, scale);
}

QImage GetScreenshot(const QString& screenshotKey) {
  if (screenshotKey.isEmpty()) Log::Warning("screenshot not found {0}", screenshotKey);
  // An unknown key gives a null image, which the caller has to test for.
  return Global<Captures>().value(screenshotKey);
}

void RemoveScreenshot(const QString& screenshotKey) { Global<Captures>().remove(screenshotKey); }

QString GameboardEndScreenshotKey(qint64 gameId) { return Format(GAMEBOARD_END_FORMAT, gameId); }

Routine TakeGameboardEndScreenshot(qint64 gameId, ScreenshotTaken callback) {
  return TakeScreenshot(GameboardEndScreenshotKey(gameId), std::move(callback));
}

QImage GetGameboardEndScreenshot(qint64 gameId) {
  return GetScreenshot(GameboardEndScreenshotKey(gameId));
}

void RemoveGameboardEndScreenshot(qint64 gameId) {
  RemoveScreenshot(GameboardEndScreenshotKey(gameId));
}

QRectF GetScreenRect(const std::array<QPointF, 4>& corners) {
  QPolygonF pixels;
  for (const QPointF corner : corners) pixels << corner * Stage::Instance().PixelsPerUnit();
  // For a rotated zone this is the upright rectangle around all four corners.
  return pixels.boundingRect();
}

QString GetScreenshotPersistentPath(const QString& screenshotKey) {
  return Wiring::Get<IDataFolder>().FilePath(screenshotKey + ".png");
}

bool PersistScreenshot(const QString& screenshotKey, const QString& path) {
  const QImage image = GetScreenshot(screenshotKey);
  if (image.isNull()) {
    Log::Warning("Cannot persist screenshot {0} cannot find it", screenshotKey);
    return false;
  }
  // A null path selects the key's own file in the data folder.
  return WriteImage(image, path.isNull() ? GetScreenshotPersistentPath(screenshotKey) : path);
}

bool UnpersistScreenshot(const QString& screenshotKey) {
  QFile file(GetScreenshotPersistentPath(screenshotKey));
  // A file that does not exist counts as deleted, so a second call succeeds too.
  if (!file.exists() || file.remove()) return true;
  Log::Exception(Error(Format("Cannot delete {0}: {1}", file.fileName(), file.errorString())));
  return false;
}

bool WriteImage(const QImage& image, const QString& path) {
  // The writer takes the image format from the path's suffix, such as .png or .jpg.
  QImageWriter writer(path);
  if (writer.write(image)) return true;
  Log::Exception(Error(Format("Cannot write {0}: {1}", path, writer.errorString())));
  return false;
}

void ShareScreenshotFile(const QString& screenshotKey, const QString& message,
                         const ScreenshotSentBy& sentCallback) {
  // The name is fixed, so each share through this function overwrites the picture of the one
  // before.
  const QString path = Wiring::Get<IDataFolder>().FilePath("share.png");
  if (PersistScreenshot(screenshotKey, path)) {
    ShareFile(path, message, sentCallback);
  } else if (sentCallback) {
    sentCallback(kFailed);
  }
}

void ShareFile(const QString& pathToImage, const QString& message,
               const ScreenshotSentBy& sentCallback) {
  Log::Info("share " + pathToImage);
  Wiring::Get<IShareSheet>().Share(message, pathToImage);
  // Tells that the call to the share sheet has returned, not that the player sent the picture.
  if (sentCallback) sentCallback(kShared);
}

}  // namespace Screenshots

}  // namespace tavlin
