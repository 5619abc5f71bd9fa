/*
 * Chooses between the score history and the offer to add the opponent as a favourite, then fills
 * the chosen part. Init looks the opponent up among the player's friends, switches the two
 * containers and passes the data on to the child controllers. It also brings a friend's stored
 * scores up to date.
 */
#include "home/end_of_game/add_to_favorites_or_stats_history_controller.h"

#include "engine/scene/qml_type.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

TAVLIN_QML_TYPE(AddToFavoritesOrStatsHistoryController)

void AddToFavoritesOrStatsHistoryController::Init(dto::GameTypeDto gameType,
                                                  const dto::PlayerInfoDto& playerInfo,
                                                  const dto::PlayerInfoDto& opponentInfo,
                                                  int nbWonGamesAgainstHim,
                                                  int nbLostGamesAgainstHim, bool canBeFriends) {
  const bool shown = canBeFriends && gameType != dto::GameTypeDto::PASS_AND_PLAY;
  const bool isComputer = gameType == dto::GameTypeDto::REMOTE_AI;
  // The computer is not looked up among the friends, so favorite stays null for it and hasHistory
  // has to test isComputer separately.
  const auto favorite =
      isComputer ? nullptr : SvcPlayerFriendsStats::Instance().GetFriend(opponentInfo.publicId);
  const bool hasHistory = isComputer || favorite;
  SetActive(statsHistoryContainer_, shown && hasHistory);
  SetActive(addToFavoritesContainer_, shown && !hasHistory);
  if (!shown) return;

  addToFavoritesController_->Init(favorite != nullptr, opponentInfo.publicId);
  if (hasHistory) {
    statsHistoryController_->SetScore(nbWonGamesAgainstHim, nbLostGamesAgainstHim);
    statsHistoryController_->SetPlayerInfos(gameType, playerInfo, /*showLevel=*/true);
    statsHistoryController_->SetOpponentInfos(gameType, opponentInfo, /*showLevel=*/!isComputer);
  } else {
    opponentImageLoader_->LoadFromUrl(opponentInfo.picture);
    ShowPlayerName(opponentNameText_, opponentInfo.name);
  }
  if (favorite) {
    // Writes the new counts into the record that GetFriend returned; when nothing is shown, the
    // early return above skips this too.
    favorite->playerScore = nbWonGamesAgainstHim;
    favorite->opponentScore = nbLostGamesAgainstHim;
  }
}

}  // namespace tavlin

#include "moc_add_to_favorites_or_stats_history_controller.cpp"
