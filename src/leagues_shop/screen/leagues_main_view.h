/*
 * Declares the view that passes one league or cup ranking on to its widgets: the look, the timer,
 * the reward rows, two ranking lists and the player's own ranks. The template fills the widget
 * pointers through the MEMBER properties and calls back through the Q_INVOKABLE methods. The
 * ranking itself travels as a parameter between the private methods, and no field keeps it.
 */
#pragma once

#include "engine/ui/picture.h"
#include "leagues_shop/ranking/ranking_list.h"
#include "leagues_shop/screen/tournament_look.h"
#include "leagues_shop/widgets/league_main_timer_controller.h"
#include "shell/levels/tavlin_view_manager.h"

namespace tavlin {

/// The level "Leagues_Main": the running league or cup, with its rewards and its two rankings.
class Leagues_MainView : public TavlinViewManager {
  Q_OBJECT
  Q_PROPERTY(tavlin::TournamentLook* look MEMBER look_)
  Q_PROPERTY(tavlin::LeagueMainTimerController* timer MEMBER timer_)
  Q_PROPERTY(QQmlComponent* rewardTemplate MEMBER rewardTemplate_)
  Q_PROPERTY(QQuickItem* poolRewards MEMBER poolRewards_)
  Q_PROPERTY(QList<tavlin::Label*> topScoresRewardTexts MEMBER topScoresRewardTexts_)
  Q_PROPERTY(tavlin::RankingList* poolRanking MEMBER poolRanking_)
  Q_PROPERTY(tavlin::RankingList* topScoresRanking MEMBER topScoresRanking_)
  Q_PROPERTY(tavlin::Label* poolRank MEMBER poolRank_)
  Q_PROPERTY(tavlin::Picture* poolRankSign MEMBER poolRankSign_)
  Q_PROPERTY(tavlin::Label* topScoresRank MEMBER topScoresRank_)
  Q_PROPERTY(QQuickItem* topScoresAlert MEMBER topScoresAlert_)
  Q_PROPERTY(QQuickItem* topScoresHelp MEMBER topScoresHelp_)
  Q_PROPERTY(QQuickItem* frontOverlay MEMBER frontOverlay_)
  /// Shown in place of a ranking that is still empty.
  Q_PROPERTY(QQuickItem* poolNotReady MEMBER poolNotReady_)
  Q_PROPERTY(QQuickItem* topScoresNotReady MEMBER topScoresNotReady_)

 public:
  static constexpr int TOP_SCORES_RANKING_HELP_POPUP_VIEW_COUNT = 5;

  void LoadLeague(qint64 leagueId);

  Q_INVOKABLE void OnBackPressed();
  Q_INVOKABLE void OnClickRules();
  // The list is used unchecked here and in the next method, so the template must have set both
  // lists before a click can arrive.
  Q_INVOKABLE void OnPoolRankingSelfItemOverlayClick() { poolRanking_->ScrollToMe(); }
  Q_INVOKABLE void OnTopScoresRankingSelfItemOverlayClick() { topScoresRanking_->ScrollToMe(); }
  /// Darkens the overlay as `value` falls from 1.
  Q_INVOKABLE void OnVoidScroll(double value);
  Q_INVOKABLE void ResetScrollers();
  Q_INVOKABLE void DisableRankedInTopScoresAlert();
  Q_INVOKABLE void OnTopScoresRankingVisible(bool visible);
  Q_INVOKABLE void OnTopScoresRankingHelpClosed();

 private:
  // Does nothing, and as an override it also keeps any implementation in the base class from
  // running.
  void OnAwake() override {}
  void OnStart() override;

  /// Returns whether the screen has something to show: the rules at least.
  bool OnLeagueDataObtained(const dto::LeagueClientRankingDto& ranking);
  void ShowOwnRanks(const dto::LeagueClientRankingDto& ranking);
  void InitRewards(const std::shared_ptr<dto::LeagueClientRewardsDto>& rewards);

  // This pointer and those below are written straight from the template, with no setter in
  // between: no code of the view runs when one changes, and one that the template leaves out stays
  // null.
  TournamentLook* look_ = nullptr;
  LeagueMainTimerController* timer_ = nullptr;
  QQmlComponent* rewardTemplate_ = nullptr;
  // The property calls this type QQuickItem*, and the generated code assigns the one to the other,
  // so the two types must stay compatible.
  SceneObject* poolRewards_ = nullptr;
  // Empty rather than null when the template sets none.
  QList<Label*> topScoresRewardTexts_;
  RankingList* poolRanking_ = nullptr;
  RankingList* topScoresRanking_ = nullptr;
  Label* poolRank_ = nullptr;
  Picture* poolRankSign_ = nullptr;
  Label* topScoresRank_ = nullptr;
  SceneObject* topScoresAlert_ = nullptr;
  SceneObject* topScoresHelp_ = nullptr;
  SceneObject* frontOverlay_ = nullptr;
  SceneObject* poolNotReady_ = nullptr;
  SceneObject* topScoresNotReady_ = nullptr;
  // Held by value, so a default one exists before a league is loaded.
  TournamentDecorator tournament_;
  /// From its start to its end, which the rules tell.
  std::chrono::milliseconds length_{};
  bool topScoresRankingHelpEnabled_ = false;
};

}  // namespace tavlin
