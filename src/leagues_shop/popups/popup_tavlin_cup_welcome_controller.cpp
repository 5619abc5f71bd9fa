/*
 * Hides the card, starts loading its two pictures and shows it once both have settled or the wait
 * has run out, whichever comes first. Meanwhile the texts, timer and button take their colours
 * from the theme. Colours that are seen together are applied as a pair or not at all, since one
 * theme colour beside one of the template could be unreadable.
 */
#include "leagues_shop/popups/popup_tavlin_cup_welcome_controller.h"

#include "engine/core/routine.h"
#include "leagues_shop/results/cup_result_panel.h"
#include "leagues_shop/widgets/league_looks.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupTavlinCupWelcomeController)

void SvcPopup::ShowTavlinCupPresentation(const TournamentThemeDecorator& theme, qint64 enddate) {
  ShowTemplatePopup<PopupTavlinCupWelcomeController>(POPUP_TAVLIN_CUP_PRESENTATION_KEY,
                                                     "prefabs/Popups/PopupTavlinCupWelcome")
      ->Init(theme, enddate);
}

void PopupTavlinCupWelcomeController::Init(const TournamentThemeDecorator& theme, qint64 endDate) {
  SetActive(background_, false);
  // Set before the loads start, as a picture that settles at once already counts down. The count
  // goes from 2 to 1 to 0, and only 0 shows the card.
  awaitedPictures_ = 2;
  // If this fires first, the card appears with the count still above 0. The last picture then
  // calls ShowCard() again, which only activates what is already active.
  CallAfter(this, kLongestPictureWait, Weak(this, &PopupTavlinCupWelcomeController::ShowCard));
  const auto onSettled = Weak(this, &PopupTavlinCupWelcomeController::OnPictureSettled);
  ShowCupBackground(theme, background_, patternBackground_, onSettled);
  logoCup_->LoadFromUrl(theme.GetBadgeImageUrl(), onSettled);

  ShowTexts(theme);
  ShowTimer(theme, endDate);
  const auto face = theme.GetPopupWelcomeButtonBgColor();
  const auto ink = theme.GetPopupWelcomeButtonTextColor();
  // With only one of the two, the button keeps both of the template's colours.
  if (face && ink) {
    Tint(button_, face);
    Tint(buttonText_, ink);
  }
}

void PopupTavlinCupWelcomeController::ShowTexts(const TournamentThemeDecorator& theme) {
  city_->SetText(theme.GetCityName());
  const auto title = theme.GetPopupWelcomeTitleColor();
  const auto city = theme.GetPopupWelcomeCityNameColor();
  // An empty city name also leaves the title as the template has it, even if both colours are
  // there.
  if (title && city && !theme.GetCityName().isEmpty()) {
    Tint(title_, title);
    Tint(city_, city);
  }
  const auto description = theme.GetPopupWelcomeDescriptionTextColor();
  Tint(description_, description);
  // The timer's heading has no key of its own and shares the description's colour.
  Tint(titleTimer_, description);
}

void PopupTavlinCupWelcomeController::ShowTimer(const TournamentThemeDecorator& theme,
                                                qint64 endDate) {
  const auto box = theme.GetPopupWelcomeBoxTimerColor();
  const auto text = theme.GetPopupWelcomeTimerTextColor();
  // Without both colours the timer is hidden altogether, not shown in the template's colours.
  SetActive(timerBox_, box && text);
  if (!box || !text) return;
  Tint(timerBox_, box);
  // The early return above guarantees that the optional holds a value here.
  timerCtler_->SetColor(*text);
  timerCtler_->SetLeagueTimer(endDate);
}

}  // namespace tavlin

#include "moc_popup_tavlin_cup_welcome_controller.cpp"
