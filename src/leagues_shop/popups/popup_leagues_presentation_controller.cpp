/*
 * Opens the presentation popup from its template and hands it the action to run when the player
 * leaves.
 */
#include "leagues_shop/popups/popup_leagues_presentation_controller.h"

#include "shell/popups/svc_popup.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupLeaguesPresentationController)

void SvcPopup::ShowLeaguePresentationPopup(Action onQuit) {
  using Controller = PopupLeaguesPresentationController;
  ShowTemplatePopup<Controller>(LEAGUE_PRESENTATION_POPUP_KEY, Controller::kTemplate)
      ->Configure(std::move(onQuit));
}

}  // namespace tavlin

#include "moc_popup_leagues_presentation_controller.cpp"
