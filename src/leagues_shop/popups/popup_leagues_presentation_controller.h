/*
 * Holds the quit action and marks the tutorial as seen. Both the continue button and OnQuit() run
 * the same action.
 */
#pragma once

#include "leagues_shop/leagues/league_preferences.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// Explains the leagues, once on each device.
class PopupLeaguesPresentationController : public CanvasPopupController {
  Q_OBJECT

 public:
  static constexpr auto kTemplate = "prefabs/Popups/LeaguesPresentation";
  static bool IS_TUTORIAL_NEEDED() { return LeaguePreferences::IS_TUTORIAL_NEEDED(); }

  void Configure(Action onQuit) { onQuit_ = std::move(onQuit); }

  Q_INVOKABLE void OnQuit() { Invoke(onQuit_); }
  Q_INVOKABLE void HandleButtonContinue() { OnQuit(); }

 protected:
  // Marked as soon as the popup is enabled, not when it is left, so quitting the app midway does
  // not bring it back.
  void OnEnable() override { LeaguePreferences::SetIsTutorialNeeded(false); }

 private:
  Action onQuit_;
};

}  // namespace tavlin
