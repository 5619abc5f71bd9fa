#include "foundation/model/game_context.h"

#include "engine/core/log.h"
#include "foundation/colors/color_util.h"
#include "protocol/dto/moves.h"

namespace tavlin {
namespace {

EPlayerColor ColorOf(const dto::Ref<dto::PlayerInfoDto>& player, EPlayerColor fallback) {
  EPlayerColor color = fallback;
  if (player) ColorUtil::TryParse(player->color, color);
  return color;
}

bool IsWhole(const auto& answer) {
  if (answer.info && answer.newState) return true;
  Log::Error("[GameContext] Refused an answer without its game info or new state");
  return false;
}

/// Copies what both kinds of answer replace.
void TakeStates(dto::GameDataWithReplayResponseDto& game, const auto& answer) {
  game.oldState = answer.oldState;
  game.newState = answer.newState;
  game.delta = answer.delta;
  game.playerLevel = answer.playerLevel;
  game.postPlayAction = answer.postPlayAction;
}

}  // namespace

GameContext::GameContext(dto::Ref<dto::GameDataWithReplayResponseDto> game)
    : GameDto(std::move(game)) {
  const dto::GameInfo& info = GameDto.OrEmpty().info.OrEmpty();
  player_ = info.player1;
  opponent_ = info.player2;
  if (info.playerIndex != 0) player_.swap(opponent_);
}

qint64 GameContext::GameId() const { return GameDto && GameDto->info ? GameDto->info->id : -1; }
EPlayerColor GameContext::PlayerColor() const { return ColorOf(player_, EPlayerColor::PINK); }
EPlayerColor GameContext::OpponentColor() const { return ColorOf(opponent_, EPlayerColor::ORANGE); }

bool GameContext::PushNewData(const dto::PlayWord2ResponseDto& answer) {
  if (!IsWhole(answer) || !GameDto || !GameDto->info) return false;
  if (GameDto->newState && GameDto->newState->version >= answer.newState->version) return false;
  GameDto->info->amountSkipAvailable = answer.info->amountSkipAvailable;
  GameDto->jokerAdsAmount = answer.jokerAdsAmount;
  TakeStates(*GameDto, answer);
  OnDataChanged();
  return true;
}

bool GameContext::PushNewData(const dto::GameDataWithReplayResponseDto& answer) {
  if (!IsWhole(answer) || !GameDto) return false;
  GameDto->info = answer.info;
  TakeStates(*GameDto, answer);
  OnDataChanged();
  return true;
}

}  // namespace tavlin
