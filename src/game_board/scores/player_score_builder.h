#pragma once

#include <QImage>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "protocol/dto/dto_fwd.h"
#include "shell/images/player_image_controller.h"

namespace tavlin {

/// Whether a seat shows its player's level, as the board does: not for the computer, not on a
/// device that the players pass on, and not for a seat that nobody has taken.
bool ShowsLevel(const dto::GameInfo& gameInfo, const dto::PlayerInfoDto& player);

/// Fills a player's panel: avatar, level, score, stars and the points that win.
class PlayerScoreBuilder : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::PlayerImageController* playerAvatar MEMBER playerAvatar_)
  Q_PROPERTY(tavlin::Label* playerScoreText MEMBER playerScoreText_)
  /// A panel may have none.
  Q_PROPERTY(tavlin::Label* playerStarText MEMBER playerStarText_)
  Q_PROPERTY(tavlin::Label* playerTargetText MEMBER playerTargetText_)
  Q_PROPERTY(QQuickItem* animMask MEMBER animMask_)

 public:
  void Init(const dto::PlayerScoreDto& playerScoreDto, const dto::PlayerInfoDto& playerInfoDto,
            const dto::GameInfo& gameInfo, bool hidelevel);
  /// Who sits there, leaving the score as it stands: for a player who has just come to the table,
  /// or changed name or picture.
  void ShowPlayer(const dto::PlayerInfoDto& playerInfoDto, const dto::GameInfo& gameInfo,
                  bool hidelevel);
  void SetScore(int score);
  void SetStar(int star);
  void AddScore(int points) { SetScore(score_ + points); }
  void AddStar(int stars) { SetStar(star_ + stars); }
  void ResetStar() { SetStar(0); }
  QImage GetPlayerTexture() const;

 private:
  PlayerImageController* playerAvatar_ = nullptr;
  Label* playerScoreText_ = nullptr;
  Label* playerStarText_ = nullptr;
  Label* playerTargetText_ = nullptr;
  SceneObject* animMask_ = nullptr;
  int score_ = 0;
  int star_ = 0;
};

/// The same on the other side.
using OpponentScoreBuilder = PlayerScoreBuilder;

}  // namespace tavlin
