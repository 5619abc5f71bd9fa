#pragma once

#include <QMap>

#include "engine/scene/component.h"

namespace tavlin {

using WindowParameters = QMap<QString, QString>;

/// The content of a picture to share, which is never on screen. Texts by key tell it what to show.
class AbstractWindow : public Component {
  Q_OBJECT

 public:
  /// Whatever the window has set up by the time of `callback` is in the picture.
  void Init(const WindowParameters& parameters, const std::function<void()>& callback);
  void SetInitParameters(const WindowParameters& initParams);

 protected:
  /// False for a key or a value that the window does not take; that is logged and skipped.
  virtual bool ParseInitParam(const QString& key, const QString& value) = 0;
  virtual void AfterSetInitParameters() {}

  /// False, and `number` is left as it was, when `text` is no decimal number.
  static bool ParseNumber(const QString& text, int& number);
};

}  // namespace tavlin
