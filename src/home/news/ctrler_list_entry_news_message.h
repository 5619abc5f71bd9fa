#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// The news story in the gifts panel. It opens once.
class CtrlerListEntryNewsMessage : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnClick();
};

}  // namespace tavlin
