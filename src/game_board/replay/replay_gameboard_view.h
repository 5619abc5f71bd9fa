#pragma once

#include "engine/ui/toggle.h"
#include "game_board/replay/replay_controller.h"
#include "game_board/scores/intro_controller.h"
#include "shell/levels/tavlin_view_manager.h"

namespace tavlin {

/// The level "ReplayGameboard", which plays a finished game back. "rp" names the game and "fc" the
/// public id of the player whose game it is. Every jump to a step gets a fresh board, which is how
/// the animations of the step that is left are abandoned.
class ReplayGameboardView : public TavlinViewManager {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* gameboardTemplate MEMBER gameboardTemplate_)
  Q_PROPERTY(QQuickItem* gameboardContainer MEMBER gameboardContainer_)
  Q_PROPERTY(tavlin::Toggle* playToggle MEMBER playToggle_)
  Q_PROPERTY(tavlin::IntroController* introController MEMBER introController_)
  /// Null until the replay has arrived.
  Q_PROPERTY(
      tavlin::ReplayController* controller MEMBER currentReplayController_ NOTIFY boardChanged)

 public:
  Q_INVOKABLE void NextStep();
  Q_INVOKABLE void PrevStep();
  Q_INVOKABLE void TogglePlayPause(bool isPlaying);
  Q_INVOKABLE void ToggleSpeed(bool isAccel);
  void OnShowProfile(int playerIndex);
  void ShowOutro();

 signals:
  void boardChanged();

 protected:
  void OnAwake() override {}
  void OnStart() override;
  bool ParseInitParam(const QString& key, const QString& val) override;
  int ScreenSleepTimeout() const override;

 private:
  void OnLoaded(const std::shared_ptr<dto::GameReplayResponseDto>& replay);
  void OnNoReplay();
  void GoToStep(int step);

  QQmlComponent* gameboardTemplate_ = nullptr;
  SceneObject* gameboardContainer_ = nullptr;
  Toggle* playToggle_ = nullptr;
  IntroController* introController_ = nullptr;
  ReplayController* currentReplayController_ = nullptr;
  dto::Ref<dto::GameReplayResponseDto> dto_;
  /// Known when the replay is of the game that was just shown.
  std::optional<dto::GameTypeDto> kind_;
  QString friendCodeToLoad_;
  qint64 replayToLoad_ = 0;
  bool isAccel_ = false;
  bool isPlaying_ = false;
};

}  // namespace tavlin
