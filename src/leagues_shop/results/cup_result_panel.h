#pragma once

#include "engine/ui/label.h"
#include "leagues_shop/leagues/tournament_theme_decorator.h"
#include "shell/images/basic_image_loader.h"

namespace tavlin {

/// Where the player finished in a cup, and what that brought.
struct CupResult {
  int position = 0;
  int coinsReward = 0;
  int jokersReward = 0;
  int coinsBonus = 0;
  int jokersBonus = 0;
};

/// Draws a cup's result in its theme, for its popup and its share window alike; see
/// `CupResultCard`.
class CupResultPanel : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* background MEMBER background_)
  Q_PROPERTY(tavlin::BasicImageLoader* pattern MEMBER pattern_)
  Q_PROPERTY(tavlin::BasicImageLoader* badge MEMBER badge_)
  Q_PROPERTY(tavlin::Label* titlePopup MEMBER titlePopup_)
  Q_PROPERTY(tavlin::Label* textPosition MEMBER textPosition_)
  Q_PROPERTY(tavlin::Label* textTavlinCup MEMBER textTavlinCup_)
  Q_PROPERTY(tavlin::Label* textCityName MEMBER textCityName_)
  /// The amounts of two `RewardLine`s, whose captions follow their colour.
  Q_PROPERTY(tavlin::Label* rewards MEMBER rewards_)
  Q_PROPERTY(tavlin::Label* bonus MEMBER bonus_)
  Q_PROPERTY(QQuickItem* bonusBox MEMBER bonusBox_)

 public:
  void Show(const TournamentThemeDecorator& theme, const CupResult& result);

 private:
  SceneObject* background_ = nullptr;
  BasicImageLoader* pattern_ = nullptr;
  BasicImageLoader* badge_ = nullptr;
  Label* titlePopup_ = nullptr;
  Label* textPosition_ = nullptr;
  Label* textTavlinCup_ = nullptr;
  Label* textCityName_ = nullptr;
  Label* rewards_ = nullptr;
  Label* bonus_ = nullptr;
  SceneObject* bonusBox_ = nullptr;
};

/// Gives a card the cup's colour and pattern, but only both together. `onDone` runs in any case.
void ShowCupBackground(const TournamentThemeDecorator& theme, SceneObject* background,
                       BasicImageLoader* pattern, BasicImageLoader::OnDone onDone = {});

}  // namespace tavlin
