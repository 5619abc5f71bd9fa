/*
 * Fills a player's avatar, level badge and medal from whichever data object is at hand. The
 * overloads of SetWithDto mostly reduce their input to a picture address and a level and pass them
 * to SetWithUrlLevelMedal. For some game types the avatar loader gets a display mode in place of
 * an address. The badge and the medal are separate objects, switched on and off independently of
 * the avatar.
 */
#include "shell/images/player_image_controller.h"

#include "protocol/dto/friends.h"
#include "protocol/dto/game_info.h"
#include "protocol/dto/game_list.h"
#include "protocol/dto/players.h"
#include "protocol/dto/trophies.h"

namespace tavlin {
namespace {

using Mode = RawImageLoader::EDisplayMode;
using dto::GameTypeDto;

// The value for which SetLevelAndMedal hides the medal.
constexpr auto kNoMedal = dto::MedalTypeDto::UNKNOWN;

}  // namespace

TAVLIN_QML_TYPE(PlayerImageController)

void PlayerImageController::SetLevelAndMedal(int level, dto::MedalTypeDto medalType) {
  SetActive(levelImage_, true);
  if (auto* badge = GetComponentInChildren<ILevelImage>(levelImage_, Search::kIncludeInactive)) {
    badge->Init(level);
  }
  SetActive(medalImage_, medalType != kNoMedal);
  // The type is set even on a medal that was just hidden, which is why the search has to include
  // inactive objects. No earlier type is left on it when it is shown again.
  if (auto* medal = GetComponentInChildren<IMedalImage>(medalImage_, Search::kIncludeInactive)) {
    medal->SetMedalType(medalType);
  }
}

void PlayerImageController::SetWithUrlLevelMedal(const QString& url, int level,
                                                 dto::MedalTypeDto medalType) {
  SetLevelAndMedal(level, medalType);
  LoadImageFromURL(url);
}

void PlayerImageController::SetWithDto(const dto::OpponentDto& opponent) {
  SetWithUrlLevelMedal(opponent.picture, opponent.level, kNoMedal);
}

void PlayerImageController::SetWithDto(const dto::FriendsStatsListItemDto& item) {
  SetWithUrlLevelMedal(item.opponentPictureUrl, item.opponentLevel, kNoMedal);
}

void PlayerImageController::SetWithDto(const dto::PlayerSuggestionDto& suggestion) {
  SetWithUrlLevelMedal(suggestion.pictureUrl, suggestion.level, kNoMedal);
}

void PlayerImageController::SetWithDto(const dto::ListGameItemDto& game) {
  if (game.type == GameTypeDto::REMOTE_AI) {
    // The level goes into the display mode here, and the badge is hidden below.
    avatarImageLoaded_->SetDisplayMode(RawImageLoader::FromRemoteAiLevel(game.opponentLevel));
  } else if (game.type == GameTypeDto::PASS_AND_PLAY) {
    avatarImageLoaded_->SetDisplayMode(Mode::UNKNOWN);
  } else {
    return SetWithUrlLevelMedal(game.opponentPicture, game.opponentLevel, kNoMedal);
  }
  HideLevelAndMedal();
}

// The flag showLevel counts only in the last branch.
void PlayerImageController::SetWithDto(GameTypeDto type, const dto::PlayerInfoDto& player,
                                       bool showLevel) {
  // A player with a public id in a REMOTE_AI game falls through to the last branch and is shown
  // with the picture from its own data.
  if (type == GameTypeDto::REMOTE_AI && player.publicId.isEmpty()) {
    avatarImageLoaded_->SetPlayerColorName(player.color);
    avatarImageLoaded_->SetDisplayMode(RawImageLoader::FromRemoteAiLevel(player.level));
  } else if (type == GameTypeDto::PASS_AND_PLAY) {
    avatarImageLoaded_->SetPlayerColorName(player.color);
    // A list item of this game type gets Mode::UNKNOWN instead; here the player's colour is at
    // hand and is passed on first.
    avatarImageLoaded_->SetDisplayMode(Mode::DEFAULT_BY_COLOR);
    HideLevelAndMedal();
  } else {
    SetWithDto(player, showLevel);
  }
}

void PlayerImageController::SetWithDto(const dto::PlayerInfoDto& player, bool showLevel) {
  if (showLevel) return SetWithUrlLevelMedal(player.picture, player.level, kNoMedal);
  LoadImageFromURL(player.picture);
  // The same controller may have shown a badge or a medal for another player, so both are switched
  // off explicitly.
  HideLevelAndMedal();
}

void PlayerImageController::LoadImageFromURL(const QString& url, BasicImageLoader::OnDone onDone) {
  avatarImageLoaded_->LoadFromUrl(url, std::move(onDone));
}

void PlayerImageController::HideLevelAndMedal() {
  SetActive(levelImage_, false);
  SetActive(medalImage_, false);
}

}  // namespace tavlin

#include "moc_player_image_controller.cpp"
