#pragma once

#include "leagues_shop/results/cup_result_panel.h"
#include "leagues_shop/sharing/abstract_controller_window.h"

namespace tavlin {

/// The picture of a cup's result. It is drawn by `Init`, since a theme is no text.
class TavlinCupEndWindow : public AbstractWindow {
  Q_OBJECT
  Q_PROPERTY(tavlin::CupResultPanel* panel MEMBER panel_)

 public:
  static WindowParameters ParametersFor(const CupResult& result);

  void Init(const TournamentThemeDecorator& theme) { panel_->Show(theme, result_); }

 private:
  bool ParseInitParam(const QString& key, const QString& value) override;

  CupResultPanel* panel_ = nullptr;
  CupResult result_;
};

class TavlinCupEndController : public AbstractControllerWindow {
  Q_OBJECT

 public:
  TavlinCupEndController() : AbstractControllerWindow("prefabs/Windows/TavlinCupEnd") {}

  /// Follows `Launch`.
  void Init(const TournamentThemeDecorator& theme);
};

}  // namespace tavlin
