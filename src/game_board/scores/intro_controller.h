#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "protocol/dto/dto_fwd.h"
#include "shell/images/player_image_controller.h"

namespace tavlin {

class Animator;

/// Presents the two players and their final scores before a replay, and again after it.
class IntroController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::PlayerImageController* playerLeftController MEMBER playerLeftController_)
  Q_PROPERTY(tavlin::Label* playerLeftName MEMBER playerLeftName_)
  Q_PROPERTY(tavlin::Label* playerLeftScore MEMBER playerLeftScore_)
  Q_PROPERTY(tavlin::PlayerImageController* playerRightController MEMBER playerRightController_)
  Q_PROPERTY(tavlin::Label* playerRightName MEMBER playerRightName_)
  Q_PROPERTY(tavlin::Label* playerRightScore MEMBER playerRightScore_)

 public:
  /// Each shows its seat of the game as the board would.
  void SetDataForPlayer1(const dto::GameInfo& game, int score, bool win);
  void SetDataForPlayer2(const dto::GameInfo& game, int score);
  void StartAnim();
  void PlayOutro();
  /// 0 is the intro.
  Q_INVOKABLE void AnimationEnded(int i);

 signals:
  void introFinished();

 private:
  Animator* animator() const;

  PlayerImageController* playerLeftController_ = nullptr;
  Label* playerLeftName_ = nullptr;
  Label* playerLeftScore_ = nullptr;
  PlayerImageController* playerRightController_ = nullptr;
  Label* playerRightName_ = nullptr;
  Label* playerRightScore_ = nullptr;
};

}  // namespace tavlin
