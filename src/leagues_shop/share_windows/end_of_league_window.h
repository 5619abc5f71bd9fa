/*
 * Declares the window that rebuilds a league's result from texts for its panel to draw, and the
 * controller that names its template.
 */
#pragma once

#include "leagues_shop/results/league_result_panel.h"
#include "leagues_shop/sharing/abstract_controller_window.h"

namespace tavlin {

/// The picture of a league's result.
class EndOfLeagueWindow : public AbstractWindow {
  Q_OBJECT
  Q_PROPERTY(tavlin::LeagueResultPanel* panel MEMBER panel_)

 public:
  // The counterpart of ParseInitParam: a key added here must be taken there too.
  static WindowParameters ParametersFor(const LeagueResult& result);

 private:
  bool ParseInitParam(const QString& key, const QString& value) override;
  void AfterSetInitParameters() override;

  LeagueResultPanel* panel_ = nullptr;
  LeagueResult result_;
  // An int because ParseNumber writes to one; it is converted when all parameters are read.
  int type_ = 0;
};

class EndOfLeagueWindowController : public AbstractControllerWindow {
  Q_OBJECT

 public:
  EndOfLeagueWindowController() : AbstractControllerWindow("prefabs/Windows/EndOfLeague") {}
};

}  // namespace tavlin
