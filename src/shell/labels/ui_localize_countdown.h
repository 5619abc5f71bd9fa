#pragma once

#include <QDateTime>

#include "engine/scene/component.h"

namespace tavlin {

/// Gives the `UiLocalize` beside it the time that is left until an end, by the server's clock. Once
/// the end has passed the label keeps its last text.
class UiLocalizeCountdown : public Component {
  Q_OBJECT

 public:
  /// Both return whether a text was set.
  bool Initialize(const QDateTime& endTimeUtc);
  bool Localize();

 protected:
  void Update() override { Localize(); }

 private:
  QDateTime endTimeUtc_;
};

}  // namespace tavlin
