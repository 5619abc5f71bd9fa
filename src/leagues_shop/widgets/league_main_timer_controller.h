#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

/// Counts down to the end of the running tournament; see `LeagueTimer`. Hidden until it is started.
class LeagueMainTimerController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* timerText MEMBER timerText_)
  Q_PROPERTY(QQuickItem* timerImage MEMBER timerImage_)

 public:
  /// The end shown is always the one that `SvcLeagues` knows, which follows the server's status.
  void SetLeagueTimer(qint64 /*endDate*/) { SetRunning(true); }
  void SetColor(const QColor& color);
  void Hide() { SetRunning(false); }

 protected:
  void Awake() override { SetRunning(running_); }
  void Update() override;

 private:
  void SetRunning(bool running);

  Label* timerText_ = nullptr;
  SceneObject* timerImage_ = nullptr;
  bool running_ = false;
};

}  // namespace tavlin
