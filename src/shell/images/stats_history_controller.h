/*
 * Drives one row that compares two players. The avatar methods come in matching pairs for player
 * and opponent, and each hands its arguments unchanged to that side's PlayerImageController. The
 * scores are handled apart from them, so avatars and scores can be set in either order.
 */
#pragma once

#include "engine/ui/label.h"
#include "shell/images/player_image_controller.h"

namespace tavlin {

/// A head-to-head row: both avatars, and both scores with the higher one in bold.
class StatsHistoryController : public Component {
  Q_OBJECT
  /// Rich labels that are not bold themselves.
  Q_PROPERTY(tavlin::Label* playerScoreText MEMBER playerScoreText_)
  Q_PROPERTY(tavlin::Label* opponentScoreText MEMBER opponentScoreText_)
  Q_PROPERTY(tavlin::PlayerImageController* playerImageController MEMBER playerImageController_)
  Q_PROPERTY(tavlin::PlayerImageController* opponentImageController MEMBER opponentImageController_)

 public:
  // Rewrites both labels on each call, so bold from an earlier score does not linger.
  void SetScore(int playerScore, int opponentScore);

  void SetPlayerInfos(const QString& url, int level, dto::MedalTypeDto medal) {
    playerImageController_->SetWithUrlLevelMedal(url, level, medal);
  }
  void SetPlayerInfos(dto::GameTypeDto type, const dto::PlayerInfoDto& player, bool showLevel) {
    playerImageController_->SetWithDto(type, player, showLevel);
  }
  void SetOpponentInfos(const QString& url, int level, dto::MedalTypeDto medal) {
    opponentImageController_->SetWithUrlLevelMedal(url, level, medal);
  }
  void SetOpponentInfos(dto::GameTypeDto type, const dto::PlayerInfoDto& player, bool showLevel) {
    opponentImageController_->SetWithDto(type, player, showLevel);
  }

 private:
  // These four come in through the properties and have to be set before the methods that use them
  // are called.
  Label* playerScoreText_ = nullptr;
  Label* opponentScoreText_ = nullptr;
  PlayerImageController* playerImageController_ = nullptr;
  PlayerImageController* opponentImageController_ = nullptr;
};

}  // namespace tavlin
