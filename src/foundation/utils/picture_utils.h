#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace tavlin {

/// The loader of remote pictures, which lives in a higher layer.
class IPictureLoader {
 public:
  virtual ~IPictureLoader() = default;

  /// Calls one of the two, at once or later; `on_failure` gets the reason.
  virtual void LoadTexture(const QString& url, std::function<void(const QImage&)> on_success,
                           std::function<void(const QString&)> on_failure) = 0;
};

namespace PictureUtils {

enum class FailCode { EMPTY_URL, OTHER };

/// The widgets' way to a remote picture. Either callback may be empty; tie them to their widget
/// with `Weak`, as the picture can arrive after it is gone.
void DownloadFromUrlToTex(const QString& url, std::function<void(const QImage&)> onDone,
                          std::function<void(FailCode, const QString&)> onFail = {});

}  // namespace PictureUtils
}  // namespace tavlin
