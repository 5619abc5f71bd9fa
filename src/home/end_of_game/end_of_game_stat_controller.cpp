/*
 * Shows one statistic for two players and marks the one with the higher value. Init writes both
 * values as coloured rich text, then publishes the side that leads and lets ShowPicture choose
 * that player's image.
 */
#include "home/end_of_game/end_of_game_stat_controller.h"

#include "engine/core/format.h"
#include "engine/scene/qml_type.h"
#include "foundation/colors/color_util.h"

namespace tavlin {
namespace {

// Bold needs a strictly greater value: with 12 against 7 the 12 is bold, with 7 against 7 neither
// is.
QString Markup(int value, int otherValue, const dto::PlayerInfoDto& player) {
  return Format("<font color=\"{0}\">{1}</font>",
                ColorUtil::GetRealColor(player.color).name().toUpper(),
                Format(value > otherValue ? "<b>{0}</b>" : "{0}", value));
}

}  // namespace

TAVLIN_QML_TYPE(EndOfGameStatController)

void EndOfGameStatController::Init(dto::GameTypeDto gameType, int player1Score,
                                   const dto::PlayerInfoDto& player1InfoDto, int player2Score,
                                   const dto::PlayerInfoDto& player2InfoDto) {
  score1_->SetText(Markup(player1Score, player2Score, player1InfoDto));
  score2_->SetText(Markup(player2Score, player1Score, player2InfoDto));
  // On a tie the side, the picture and goImage_ keep their previous state.
  if (player1Score == player2Score) return;
  firstLeads_ = player1Score > player2Score;
  // The member is written directly, so bindings on firstLeads learn of the change through this
  // signal alone.
  emit leadChanged();
  ShowPicture(gameType, firstLeads_ ? player1InfoDto : player2InfoDto);
  SetActive(goImage_, true);
}

void EndOfGameStatController::ShowPicture(dto::GameTypeDto gameType,
                                          const dto::PlayerInfoDto& player) {
  image_->SetPlayerColorName(player.color);
  if (gameType == dto::GameTypeDto::PASS_AND_PLAY) {
    image_->SetDisplayMode(RawImageLoader::EDisplayMode::DEFAULT_BY_COLOR);
  } else if (gameType == dto::GameTypeDto::REMOTE_AI && player.publicId.isEmpty()) {
    // The empty publicId marks the computer's side; a player with an id in the same game gets the
    // picture from the address below.
    image_->SetDisplayMode(RawImageLoader::FromRemoteAiLevel(player.level));
  } else {
    image_->LoadFromUrl(player.picture);
  }
}

}  // namespace tavlin

#include "moc_end_of_game_stat_controller.cpp"
