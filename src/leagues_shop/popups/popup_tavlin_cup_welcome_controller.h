#pragma once

#include "leagues_shop/leagues/tournament_theme_decorator.h"
#include "leagues_shop/widgets/league_main_timer_controller.h"
#include "shell/images/basic_image_loader.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// Announces a new cup in its theme.
class PopupTavlinCupWelcomeController : public CanvasPopupController {
  Q_OBJECT
  /// Seconds.
  static constexpr double kLongestPictureWait = 1.5;

  Q_PROPERTY(QQuickItem* background MEMBER background_)
  Q_PROPERTY(tavlin::BasicImageLoader* patternBackground MEMBER patternBackground_)
  Q_PROPERTY(tavlin::BasicImageLoader* logoCup MEMBER logoCup_)
  Q_PROPERTY(tavlin::Label* city MEMBER city_)
  Q_PROPERTY(tavlin::Label* description MEMBER description_)
  Q_PROPERTY(tavlin::Label* titleTimer MEMBER titleTimer_)
  Q_PROPERTY(QQuickItem* timerBox MEMBER timerBox_)
  Q_PROPERTY(tavlin::LeagueMainTimerController* timerCtler MEMBER timerCtler_)
  Q_PROPERTY(QQuickItem* button MEMBER button_)
  Q_PROPERTY(tavlin::Label* buttonText MEMBER buttonText_)

 public:
  /// The card waits for its two pictures a little at most, as the screen is dimmed meanwhile;
  /// then it shows the template's, which a picture that comes later replaces.
  void Init(const TournamentThemeDecorator& theme, qint64 endDate);
  Q_INVOKABLE void OnQuit() { CloseByKey(true); }

 private:
  void ShowTexts(const TournamentThemeDecorator& theme);
  void ShowTimer(const TournamentThemeDecorator& theme, qint64 endDate);
  void OnPictureSettled() {
    if (--awaitedPictures_ == 0) ShowCard();
  }
  void ShowCard() { SetActive(background_, true); }

  SceneObject* background_ = nullptr;
  BasicImageLoader* patternBackground_ = nullptr;
  BasicImageLoader* logoCup_ = nullptr;
  Label* city_ = nullptr;
  Label* description_ = nullptr;
  Label* titleTimer_ = nullptr;
  SceneObject* timerBox_ = nullptr;
  LeagueMainTimerController* timerCtler_ = nullptr;
  SceneObject* button_ = nullptr;
  Label* buttonText_ = nullptr;
  int awaitedPictures_ = 0;
};

}  // namespace tavlin
