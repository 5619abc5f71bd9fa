#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

/// One point in the list of a word's definitions.
class CtrlerDicoPoint : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* paragraph MEMBER paragraph_)

 public:
  void Init(const QString& textPoint);

 private:
  Label* paragraph_ = nullptr;
};

}  // namespace tavlin
