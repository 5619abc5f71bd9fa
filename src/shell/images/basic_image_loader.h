#pragma once

#include <QImage>

#include "engine/scene/component.h"

namespace tavlin {

class Picture;

/// Puts a remote picture, or one of our own, into the `Picture` that it is declared in. Only the
/// answer to the latest request is shown.
class BasicImageLoader : public Component {
  Q_OBJECT

 public:
  /// Hears whether a picture is shown; a picture that comes too late is dropped unannounced.
  using OnDone = std::function<void(bool)>;

  void LoadFromUrl(const QString& url, OnDone onDone = {});
  void LoadLocal(const QString& path, OnDone onDone = {});
  /// Forgets the request that is under way.
  virtual void ResetLoad() { loadingUrl_.clear(); }

  /// A null texture is ignored.
  virtual void SetTexture(const QImage& texture);
  QImage GetTexture() const;
  Picture* GetRawImage() const;

 private:
  QString loadingUrl_;
};

}  // namespace tavlin
