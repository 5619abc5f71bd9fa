/*
 * Keeps the callback and category given to Init() and passes the one to the other on each click; a
 * click before Init() does nothing.
 */
#include "home/gifts/video_entry_controller.h"

#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(VideoEntryController)

void VideoEntryController::Init(std::function<void(RewardAdsCategory)> onClick,
                                RewardAdsCategory category) {
  onClick_ = std::move(onClick);
  category_ = category;
}

void VideoEntryController::OnBuyClick() {
  if (onClick_) onClick_(category_);
}

}  // namespace tavlin

#include "moc_video_entry_controller.cpp"
