#pragma once

#include <QImage>

#include <array>
#include <functional>

#include "engine/core/routine.h"

class QQuickItem;

namespace tavlin {

/// Captures of the screen, kept by key until they are removed, and their way to the share sheet.
namespace Screenshots {

using ScreenshotTaken = std::function<void(const QImage&)>;
/// Is told `kShared` once the share sheet was opened, or else `kFailed`.
using ScreenshotSentBy = std::function<void(const QString& how)>;
inline constexpr auto kShared = "share";
inline constexpr auto kFailed = "fail";

/// Both capture at the end of the frame, unless the key already has a picture. A whole screen with
/// an empty key is not kept.
Routine TakeScreenshot(QString screenshotKey, ScreenshotTaken callback, float scale = 1);
Routine TakeScreenshotFromRect(QString screenshotKey, ScreenshotTaken callback,
                               WeakRef<QQuickItem> readZone, float scale = 1);
/// Null when the key has no picture.
QImage GetScreenshot(const QString& screenshotKey);
void RemoveScreenshot(const QString& screenshotKey);

/// The board as a game ended, for the end-of-game screen.
QString GameboardEndScreenshotKey(qint64 gameId);
Routine TakeGameboardEndScreenshot(qint64 gameId, ScreenshotTaken callback);
QImage GetGameboardEndScreenshot(qint64 gameId);
void RemoveGameboardEndScreenshot(qint64 gameId);

/// The pixels of the screen, with y pointing up, that four world points span.
QRectF GetScreenRect(const std::array<QPointF, 4>& corners);

QString GetScreenshotPersistentPath(const QString& screenshotKey);
/// Writes a PNG, by default to the key's persistent path.
bool PersistScreenshot(const QString& screenshotKey, const QString& path = {});
bool UnpersistScreenshot(const QString& screenshotKey);
/// In the format that the path's suffix names. A failure is logged.
bool WriteImage(const QImage& image, const QString& path);

void ShareScreenshotFile(const QString& screenshotKey, const QString& message,
                         const ScreenshotSentBy& sentCallback);
void ShareFile(const QString& pathToImage, const QString& message,
               const ScreenshotSentBy& sentCallback);

}  // namespace Screenshots

}  // namespace tavlin
