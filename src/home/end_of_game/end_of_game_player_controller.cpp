/*
 * Shows one player's avatar, name and final score, with name and picture taken from the player's
 * record and the cup and score tinted in that player's colour.
 */
#include "home/end_of_game/end_of_game_player_controller.h"

#include "engine/core/format.h"
#include "engine/scene/qml_type.h"
#include "foundation/colors/color_util.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

TAVLIN_QML_TYPE(EndOfGamePlayerController)

void EndOfGamePlayerController::Init(int score, bool winner, const dto::GameInfo& gameInfo,
                                     const dto::PlayerInfoDto& playerInfoDto, bool showArrows) {
  playerImageController_->SetWithDto(gameInfo.type, playerInfoDto, /*showLevel=*/true);
  ShowPlayerName(name_, playerInfoDto.name);

  const QColor color = ColorUtil::GetRealColor(playerInfoDto.color);
  SetActive(cup_, winner);
  SetColor(cup_, color);
  // Without arrows neither object is touched, so both keep the state the scene gave them.
  if (showArrows) {
    SetActive(levelUp_, winner);
    SetActive(levelDown_, !winner);
  }
  // The scene may set the winner's format; the default "{0}" shows 120 simply as 120.
  score_->SetText(winner ? Format(winnerFormat_, score) : QString::number(score));
  score_->SetColor(color);
}

}  // namespace tavlin

#include "moc_end_of_game_player_controller.cpp"
