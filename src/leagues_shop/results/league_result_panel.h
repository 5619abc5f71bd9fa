/*
 * Holds a league's result and the component that draws it. `Show` receives texts that are ready to
 * display and keeps a copy, from which the QML properties are served; `shown` tells their bindings
 * to read them again.
 */
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "leagues_shop/leagues/league_rules.h"
#include "shell/images/raw_image_loader.h"

namespace tavlin {

/// How a league ended, in finished texts. An empty amount is not shown.
struct LeagueResult {
  // Selects the sign, the arrow and whether the player's picture is shown.
  EndOfLeagueType type = EndOfLeagueType::CHAMPION;
  // The league that has just ended, from which both card colours are taken.
  int previousLeague = 0;
  int nextLeague = 0;
  QString mainTitle{};
  QString position{};
  QString leagueText{};
  QString reward{};
  QString topScoresReward{};
  // Loaded only for relegation or absence, the two cases in which the picture is visible.
  QString pictureUrl{};
};

/// Draws a league's result, for its popup and its share window alike; see `LeagueResultCard`.
class LeagueResultPanel : public Component {
  Q_OBJECT
  Q_PROPERTY(int previousLeague READ previousLeague NOTIFY shown)
  Q_PROPERTY(int nextLeague READ nextLeague NOTIFY shown)
  /// Of the league that ended, and what stands out on it.
  Q_PROPERTY(QColor color READ color NOTIFY shown)
  Q_PROPERTY(QColor colorOver READ colorOver NOTIFY shown)
  Q_PROPERTY(tavlin::Label* mainTitle MEMBER mainTitle_)
  Q_PROPERTY(tavlin::Label* position MEMBER position_)
  Q_PROPERTY(tavlin::Label* iconLeagueText MEMBER iconLeagueText_)
  Q_PROPERTY(tavlin::Label* reward MEMBER reward_)
  Q_PROPERTY(tavlin::Label* topScoresRewardAmount MEMBER topScoresRewardAmount_)
  Q_PROPERTY(tavlin::RawImageLoader* pictureProfilePlayer MEMBER pictureProfilePlayer_)
  Q_PROPERTY(QQuickItem* goCup MEMBER goCup_)
  Q_PROPERTY(QQuickItem* goPromo MEMBER goPromo_)
  Q_PROPERTY(QQuickItem* goMaintain MEMBER goMaintain_)
  Q_PROPERTY(tavlin::Picture* arrow MEMBER arrow_)

 public:
  // Every label, sign and image must have been assigned from QML by then, as they are used without
  // a null check.
  void Show(const LeagueResult& result);

  // Refers to the stored copy, so its content changes with the next `Show`.
  const LeagueResult& result() const { return result_; }
  int previousLeague() const { return result_.previousLeague; }
  int nextLeague() const { return result_.nextLeague; }
  QColor color() const;
  QColor colorOver() const;

 signals:
  // The one change signal of the four read-only properties; it must follow any change of
  // `result_`.
  void shown();

 private:
  LeagueResult result_;
  Label* mainTitle_ = nullptr;
  Label* position_ = nullptr;
  Label* iconLeagueText_ = nullptr;
  Label* reward_ = nullptr;
  Label* topScoresRewardAmount_ = nullptr;
  RawImageLoader* pictureProfilePlayer_ = nullptr;
  SceneObject* goCup_ = nullptr;
  SceneObject* goPromo_ = nullptr;
  SceneObject* goMaintain_ = nullptr;
  Picture* arrow_ = nullptr;
};

}  // namespace tavlin
