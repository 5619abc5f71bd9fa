#pragma once

#include "engine/scene/component.h"
#include "engine/ui/picture.h"

namespace tavlin {

/// The player's own picture at full size, over everything else of the profile.
class WidePictureController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Picture* wideImage MEMBER wideImage_)

 public:
  void SetImage(const QImage& texture) { wideImage_->SetTexture(texture); }
  Q_INVOKABLE void Hide();

 private:
  Picture* wideImage_ = nullptr;
};

}  // namespace tavlin
