#pragma once

#include <QDir>
#include <QObject>

#include "engine/core/weak.h"
#include "engine/scene/scene_object.h"
#include "platform/pictures/picture_picker.h"

namespace tavlin {

/// A small folder browser over the app, which lists sub-folders and PNG and JPEG files.
class DesktopPicturePicker final : public QObject, public IPicturePicker {
 public:
  /// Starts in the user's pictures, or else at home.
  DesktopPicturePicker();
  explicit DesktopPicturePicker(const QString& folder) : folder_(folder) {}

  void Pick(const Texts& texts, Done done) override;

 private:
  void Open(const QString& folder);
  void Finish(const std::optional<QString>& path);

  QDir folder_;
  WeakRef<SceneObject> dialog_;
  Done done_;
};

}  // namespace tavlin
