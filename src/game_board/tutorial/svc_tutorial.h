#pragma once

#include <optional>

#include "foundation/services/svc.h"
#include "shell/popups/action.h"

namespace tavlin {

/// How far a new player has got through the tutorial game. It is all in the plain preferences, so
/// it outlives the app; without a step there is no tutorial.
class SvcTutorial : public Svc<SvcTutorial> {
 public:
  enum class TutorialStep {
    Started,
    GameboardExplanationsShown,
    FirstWordPlaced,
    AfterFirstWordPlaced,
    BackButtonShown,
    GameboardClosed,
    Finished
  };

  static std::optional<TutorialStep> GetStep();
  std::optional<TutorialStep> Step() const { return GetStep(); }
  static void SetStep(TutorialStep step);

  /// Starts the tutorial.
  void SetPendingTutorialGame(qint64 gameId);
  std::optional<qint64> GetPendingTutorialGame() const;
  void ClearTutorialGame();

  /// Opens the rules at the first step only, and says whether it did. `onClose` runs when the
  /// player accepts them, but not after the back key.
  bool ShowGameboardExplanations(Action onClose);

  void FirstWordPlaced() { AdvanceTo(TutorialStep::FirstWordPlaced); }
  void AfterFirstWordPlaced() { AdvanceTo(TutorialStep::AfterFirstWordPlaced); }
  void BackButtonShown() { AdvanceTo(TutorialStep::BackButtonShown); }
  void GameboardClosed() { AdvanceTo(TutorialStep::GameboardClosed); }
  /// Ends the tutorial, if there is one.
  void Finished();

 private:
  /// Never goes back, and never starts a tutorial.
  static void AdvanceTo(TutorialStep step);
};

}  // namespace tavlin
