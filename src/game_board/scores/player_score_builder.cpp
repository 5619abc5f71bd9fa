/*
 * Fills one seat's panel and decides whether a seat shows a level. Init sets everything, leaving
 * the identity to ShowPlayer and the numbers to the setters. The last score and star count are
 * remembered, and AddScore and AddStar count on from them, so a new number must go through the
 * setters rather than straight to a label.
 */
#include "game_board/scores/player_score_builder.h"

#include "engine/core/format.h"
#include "engine/scene/qml_type.h"
#include "foundation/colors/color_util.h"
#include "protocol/dto/game_info.h"
#include "protocol/dto/game_state.h"
#include "protocol/dto/trophies.h"

namespace tavlin {

TAVLIN_QML_TYPE(PlayerScoreBuilder)

bool ShowsLevel(const dto::GameInfo& gameInfo, const dto::PlayerInfoDto& player) {
  using enum dto::GameTypeDto;
  // An empty publicId means the computer only in a REMOTE_AI game; in a bet, a named player
  // without one still shows a level.
  const bool computer = gameInfo.type == REMOTE_AI && player.publicId.isEmpty();
  return gameInfo.type != PASS_AND_PLAY && !computer && !player.name.isEmpty();
}

void PlayerScoreBuilder::Init(const dto::PlayerScoreDto& playerScoreDto,
                              const dto::PlayerInfoDto& playerInfoDto,
                              const dto::GameInfo& gameInfo, bool hidelevel) {
  ShowPlayer(playerInfoDto, gameInfo, hidelevel);
  SetScore(playerScoreDto.score);
  SetStar(playerScoreDto.star);
  playerTargetText_->SetText(ToText(gameInfo.totalPoints));
}

void PlayerScoreBuilder::ShowPlayer(const dto::PlayerInfoDto& playerInfoDto,
                                    const dto::GameInfo& gameInfo, bool hidelevel) {
  playerAvatar_->SetWithDto(gameInfo.type, playerInfoDto, !hidelevel);
  // The badge follows what the caller asks, whatever kind of game it is.
  if (hidelevel) {
    playerAvatar_->HideLevelAndMedal();
  } else {
    playerAvatar_->SetLevelAndMedal(playerInfoDto.level, dto::MedalTypeDto::UNKNOWN);
  }
  // A colour name that is none would give a transparent score.
  const QColor color = ColorUtil::GetRealColor(ColorUtil::GetPlayerColor(playerInfoDto.color));
  playerScoreText_->SetColor(color);
  SetColor(animMask_, color);
}

void PlayerScoreBuilder::SetScore(int score) {
  score_ = score;
  playerScoreText_->SetText(ToText(score));
}

void PlayerScoreBuilder::SetStar(int star) {
  star_ = star;
  // The count is kept even without a label, so adding 3 stars to 2 gives 5 either way.
  if (playerStarText_) playerStarText_->SetText(ToText(star));
}

QImage PlayerScoreBuilder::GetPlayerTexture() const { return playerAvatar_->GetAvatarTexture(); }

}  // namespace tavlin

#include "moc_player_score_builder.cpp"
