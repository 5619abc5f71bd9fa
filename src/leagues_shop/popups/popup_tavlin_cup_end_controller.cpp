/*
 * Shows a cup result in the colours of its theme, and keeps both so that Share() can pass them to
 * the share window. Init() must therefore run before Share().
 */
#include "leagues_shop/popups/popup_tavlin_cup_end_controller.h"

#include "server_client/player_data/svc_player_stats.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupTavlinCupEndController)

void SvcPopup::ShowTavlinCupEnd(const TournamentThemeDecorator& theme, int position, int coins,
                                int jokers, int coinsBonus, int jokersBonus) {
  ShowTemplatePopup<PopupTavlinCupEndController>(POPUP_TAVLIN_CUP_END_KEY,
                                                 "prefabs/Popups/PopupTavlinCupEnd")
      ->Init(theme, {position, coins, jokers, coinsBonus, jokersBonus});
}

void PopupTavlinCupEndController::Init(const TournamentThemeDecorator& theme,
                                       const CupResult& result) {
  // The winner has a new badge.
  if (result.position == 1) SvcPlayerStats::Refresh();
  // Kept as copies, because Share() runs on a later press, when the caller's objects may be gone.
  theme_ = theme;
  result_ = result;
  panel_->Show(theme, result);
  // These two getters have defaults, so the button is coloured even without a theme.
  SetColor(buttonImage_, theme.GetPopupEndButtonColorBgColor());
  buttonText_->SetColor(theme.GetPopupEndButtonColorTextColor());
}

void PopupTavlinCupEndController::Share() {
  // The window gets the result as parameters and the theme separately, through Init() below. Its
  // callback closes this popup.
  shareWindow_->Launch(TavlinCupEndWindow::ParametersFor(result_),
                       Weak(this, &PopupTavlinCupEndController::OnQuit));
  shareWindow_->Init(theme_);
}

}  // namespace tavlin

#include "moc_popup_tavlin_cup_end_controller.cpp"
