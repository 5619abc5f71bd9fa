/*
 * Declares the league's counterpart to the cup's banner, with separate labels for the time to the
 * end of the league and the time to its rewards. The state is held in kind_ alone, and every
 * choice between the two goes through IsRunning.
 */
#pragma once

#include "engine/ui/button.h"
#include "home/widgets/tournament_ctler_button.h"
#include "protocol/dto/dto_fwd.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

/// The league's banner: its name, the player's rank and the time left.
class CtrlerButtonLeague : public TournamentCtlerButton {
  Q_OBJECT
  Q_PROPERTY(tavlin::Button* button MEMBER button_)
  Q_PROPERTY(tavlin::UiLocalize* title MEMBER title_)
  /// With an `ApplyLeagueLevelImage`.
  Q_PROPERTY(QQuickItem* logo MEMBER logo_)
  Q_PROPERTY(tavlin::UiLocalize* rank MEMBER rank_)
  Q_PROPERTY(tavlin::UiLocalize* leagueCountdown MEMBER leagueCountdown_)
  Q_PROPERTY(tavlin::UiLocalize* rewardsCountdown MEMBER rewardsCountdown_)

 public:
  /// `CUP` is ignored.
  void SetKind(TournamentButtonKind kind) override;
  void Localize() override;
  void LocalizeCounter() override;
  // Static and free of banner state, so the function handed to the rank label needs to keep only
  // the zone.
  static QString LocalizeLeagueZone(dto::LeagueZoneDto zone);

  Q_INVOKABLE void OnLeaguesPressed();

 private:
  void Awake() override;
  // Any other stored kind counts as waiting for rewards.
  bool IsRunning() const { return kind_ == TournamentButtonKind::LEAGUE; }

  Button* button_ = nullptr;
  UiLocalize* title_ = nullptr;
  SceneObject* logo_ = nullptr;
  UiLocalize* rank_ = nullptr;
  UiLocalize* leagueCountdown_ = nullptr;
  UiLocalize* rewardsCountdown_ = nullptr;
  // Begins as running, so the methods have a valid state even before the first SetKind.
  TournamentButtonKind kind_ = TournamentButtonKind::LEAGUE;
};

}  // namespace tavlin
