/*
 * Passes picture requests to the registered loader, after filling in missing callbacks and turning
 * away empty addresses.
 */
#include "foundation/utils/picture_utils.h"

#include "engine/core/wiring.h"

namespace tavlin::PictureUtils {

void DownloadFromUrlToTex(const QString& url, std::function<void(const QImage&)> onDone,
                          std::function<void(FailCode, const QString&)> onFail) {
  // An empty `std::function` throws when it is called, so a missing callback becomes one that does
  // nothing.
  if (!onDone) onDone = [](const QImage&) {};
  if (!onFail) onFail = [](FailCode, const QString&) {};

  if (url.isEmpty()) return onFail(FailCode::EMPTY_URL, "url not valid");
  Wiring::Get<IPictureLoader>().LoadTexture(url, std::move(onDone),
                                            std::bind_front(std::move(onFail), FailCode::OTHER));
}

}  // namespace tavlin::PictureUtils
