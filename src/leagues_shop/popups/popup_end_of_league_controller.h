#pragma once

#include "leagues_shop/share_windows/end_of_league_window.h"
#include "shell/labels/ui_localize.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// The end of a league: the player's rank, the rewards and the league that follows.
class PopupEndOfLeagueController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::LeagueResultPanel* panel MEMBER panel_)
  Q_PROPERTY(tavlin::UiLocalize* absenceText MEMBER absenceText_)
  Q_PROPERTY(tavlin::EndOfLeagueWindowController* shareWindow MEMBER shareWindow_)

 public:
  using EndOfLeagueType = tavlin::EndOfLeagueType;

  struct Standing {
    int rank;
    int coins;
    int jokers;
    int topScoresCoins;
    int topScoresJokers;
  };

  void Configure(Action onQuit, int leagueLevel, const Standing& standing, EndOfLeagueType type);
  /// A change of league after an absence, with or without a result before it.
  void Configure(Action onQuit, const std::optional<Standing>& standing, int previousLeague,
                 int nextLeague);

  Q_INVOKABLE void OnQuit() { Invoke(std::exchange(onQuit_, {})); }
  void OnBackPressed() override { OnQuit(); }
  Q_INVOKABLE void Share();

 protected:
  void OnDestroy() override;

 private:
  void Show(LeagueResult result, const std::optional<Standing>& standing);

  LeagueResultPanel* panel_ = nullptr;
  UiLocalize* absenceText_ = nullptr;
  EndOfLeagueWindowController* shareWindow_ = nullptr;
  Action onQuit_;
};

}  // namespace tavlin
