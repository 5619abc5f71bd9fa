#pragma once

#include "engine/ui/label.h"
#include "shell/images/basic_image_loader.h"

namespace tavlin {

/// The badge of one cup, with how often it was won. One that was never won is pale and grey.
class CupBadgeController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::BasicImageLoader* badgeImage MEMBER badgeImage_)
  Q_PROPERTY(tavlin::Label* cityName MEMBER cityName_)
  Q_PROPERTY(QQuickItem* counter MEMBER counter_)
  Q_PROPERTY(tavlin::Label* counterLabelText MEMBER counterLabelText_)

 public:
  void Init(const QString& badgeUrl, const QString& cityName, int amount);

 private:
  BasicImageLoader* badgeImage_ = nullptr;
  Label* cityName_ = nullptr;
  SceneObject* counter_ = nullptr;
  Label* counterLabelText_ = nullptr;
};

}  // namespace tavlin
