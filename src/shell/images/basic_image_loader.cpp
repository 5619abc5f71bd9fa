/*
 * Puts a downloaded or a local picture into the Picture on the same object. LoadFromUrl stores the
 * address it asks for, and an arriving picture is shown only if that address is still the stored
 * one, so a newer request or ResetLoad makes it drop out.
 */
#include "shell/images/basic_image_loader.h"

#include "engine/core/resources.h"
#include "engine/ui/picture.h"
#include "foundation/utils/picture_utils.h"

namespace tavlin {

TAVLIN_QML_TYPE(BasicImageLoader)

void BasicImageLoader::LoadFromUrl(const QString& url, OnDone onDone) {
  if (!onDone) onDone = [](bool) {};
  if (url.isEmpty()) {
    // A download still under way would otherwise bring the previous player's picture.
    ResetLoad();
    return onDone(false);
  }

  loadingUrl_ = url;
  const auto show = [this, url, onDone](const QImage& texture) {
    if (url != loadingUrl_) return;
    // A null image leaves the picture that is there, and onDone then hears false.
    SetTexture(texture);
    onDone(!texture.isNull());
  };
  PictureUtils::DownloadFromUrlToTex(url, Weak(this, show),
                                     Weak(this, [onDone] { onDone(false); }));
}

void BasicImageLoader::LoadLocal(const QString& path, OnDone onDone) {
  // A path for which Resources has no address sets an empty source, while an empty path leaves the
  // picture alone.
  if (!path.isEmpty()) GetRawImage()->SetSource(Resources::ImageUrl(path).isEmpty() ? "" : path);
  if (onDone) onDone(!path.isEmpty());
}

void BasicImageLoader::SetTexture(const QImage& texture) {
  if (!texture.isNull()) GetRawImage()->SetTexture(texture);
}

QImage BasicImageLoader::GetTexture() const { return GetRawImage()->texture(); }

Picture* BasicImageLoader::GetRawImage() const { return GetComponent<Picture>(); }

}  // namespace tavlin

#include "moc_basic_image_loader.cpp"
