/*
 * Declares the component whose two containers take each other's place, with the controllers that
 * fill them; the scene sets the pointers through the properties and Init does the rest.
 */
#pragma once

#include "engine/ui/label.h"
#include "leagues_shop/favorites/favorite_controller.h"
#include "protocol/dto/game_info.h"
#include "shell/images/raw_image_loader.h"
#include "shell/images/stats_history_controller.h"

namespace tavlin {

/// The head-to-head record against a favourite or the computer; for anybody else, the offer to
/// make them a favourite.
class AddToFavoritesOrStatsHistoryController : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* statsHistoryContainer MEMBER statsHistoryContainer_)
  Q_PROPERTY(tavlin::StatsHistoryController* statsHistoryController MEMBER statsHistoryController_)
  Q_PROPERTY(QQuickItem* addToFavoritesContainer MEMBER addToFavoritesContainer_)
  Q_PROPERTY(tavlin::RawImageLoader* opponentImageLoader MEMBER opponentImageLoader_)
  Q_PROPERTY(tavlin::Label* opponentNameText MEMBER opponentNameText_)
  Q_PROPERTY(tavlin::FavoriteController* addToFavoritesController MEMBER addToFavoritesController_)

 public:
  // Hides both parts when canBeFriends is false or the game is PASS_AND_PLAY. The scene's pointers
  // must be set before the call, since it uses them without a test.
  void Init(dto::GameTypeDto gameType, const dto::PlayerInfoDto& playerInfo,
            const dto::PlayerInfoDto& opponentInfo, int nbWonGamesAgainstHim,
            int nbLostGamesAgainstHim, bool canBeFriends);

 private:
  SceneObject* statsHistoryContainer_ = nullptr;
  StatsHistoryController* statsHistoryController_ = nullptr;
  // After Init at most one of the two containers is active.
  SceneObject* addToFavoritesContainer_ = nullptr;
  RawImageLoader* opponentImageLoader_ = nullptr;
  Label* opponentNameText_ = nullptr;
  // Initialised whenever either part is shown, and told whether the opponent is a favourite
  // already.
  FavoriteController* addToFavoritesController_ = nullptr;
};

}  // namespace tavlin
