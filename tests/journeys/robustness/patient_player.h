#pragma once

#include "support/game_steps.h"

namespace tavlin::test {

/// Gets from the first launch to the end of a game whatever goes wrong, as a person would: it
/// answers each popup, tries again, and relaunches the app when nothing has moved for a while. The
/// test fails when the screen and the server disagree about a position that both have.
class PatientPlayer {
 public:
  explicit PatientPlayer(App& app) : app_(app) {}

  /// Returns on the home screen; throws when the game cannot be finished.
  void FinishAGame();
  /// Waits, and relaunches if need be, until the home screen shows the server's coins.
  void AgreeOnCoins();

 private:
  void ActUntil(const char* goal, const std::function<bool()>& reached);
  void Act();
  bool AnswerInterruption();
  bool ClickAny(const QStringList& names);
  void EnterGame();
  void Move();

  bool IsHome() const { return app_.Level() == "Home" && app_.PopupKey().isEmpty(); }
  dto::Ref<GameData> GameOnServer();

  App& app_;
  std::optional<qint64> game_id_;
  /// The newest state of the game that the screen has shown.
  int version_ = -1;
};

}  // namespace tavlin::test
