#pragma once

#include "engine/ui/label.h"
#include "protocol/dto/game_info.h"
#include "shell/images/player_image_controller.h"

namespace tavlin {

/// One side's result: the avatar, the final score and, for the winner, the cup.
class EndOfGamePlayerController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* score MEMBER score_)
  Q_PROPERTY(tavlin::Label* name MEMBER name_)
  Q_PROPERTY(QQuickItem* cup MEMBER cup_)
  Q_PROPERTY(QQuickItem* levelUp MEMBER levelUp_)
  Q_PROPERTY(QQuickItem* levelDown MEMBER levelDown_)
  Q_PROPERTY(QString winnerFormat MEMBER winnerFormat_)
  Q_PROPERTY(tavlin::PlayerImageController* playerImageController MEMBER playerImageController_)

 public:
  /// The arrows show which way the game has moved the player's rating.
  void Init(int score, bool winner, const dto::GameInfo& gameInfo,
            const dto::PlayerInfoDto& playerInfoDto, bool showArrows);

 private:
  Label* score_ = nullptr;
  Label* name_ = nullptr;
  SceneObject* cup_ = nullptr;
  SceneObject* levelUp_ = nullptr;
  SceneObject* levelDown_ = nullptr;
  QString winnerFormat_ = "{0}";
  PlayerImageController* playerImageController_ = nullptr;
};

}  // namespace tavlin
