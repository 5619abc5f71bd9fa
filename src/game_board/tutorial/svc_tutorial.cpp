/*
 * Stores the tutorial's step and game id in the key-value store and moves the step forward only.
 * SetPendingTutorialGame starts it, the step methods go through AdvanceTo, and Finished removes
 * both keys.
 */
#include "game_board/tutorial/svc_tutorial.h"

#include "analytics/tavlin_events.h"
#include "engine/core/wiring.h"
#include "platform/storage/key_value_store.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

constexpr auto kStepKey = "tutorial.step";
constexpr auto kGameIdKey = "tutorialGameId.0";

IKeyValueStore& Store() { return Wiring::Get<IKeyValueStore>(); }

}  // namespace

std::optional<SvcTutorial::TutorialStep> SvcTutorial::GetStep() {
  // A missing key reads as -1, below Started (0), and a stored 7 lies above Finished (6); both
  // mean that there is no tutorial.
  const auto step = static_cast<TutorialStep>(Store().GetInt(kStepKey, -1));
  if (step < TutorialStep::Started || step > TutorialStep::Finished) return std::nullopt;
  return step;
}

void SvcTutorial::SetStep(TutorialStep step) {
  TavlinEvents::TutorialStep(static_cast<int>(step));
  Store().SetInt(kStepKey, static_cast<int>(step));
  Store().Flush();
}

void SvcTutorial::SetPendingTutorialGame(qint64 gameId) {
  Store().SetString(kGameIdKey, QString::number(gameId));
  // SetStep flushes the store, so the game id set above is written out with it.
  SetStep(TutorialStep::Started);
}

std::optional<qint64> SvcTutorial::GetPendingTutorialGame() const {
  bool isNumber = false;
  const qint64 gameId = Store().GetString(kGameIdKey).toLongLong(&isNumber);
  return isNumber ? std::optional(gameId) : std::nullopt;
}

void SvcTutorial::ClearTutorialGame() {
  Store().DeleteKey(kGameIdKey);
  Store().Flush();
}

bool SvcTutorial::ShowGameboardExplanations(Action onClose) {
  if (GetStep() != TutorialStep::Started) return false;
  SvcPopup::Instance().ShowGameboardExplanationsPopup([onClose = std::move(onClose)] {
    AdvanceTo(TutorialStep::GameboardExplanationsShown);
    Invoke(onClose);
  });
  return true;
}

void SvcTutorial::Finished() {
  if (!GetStep()) return;
  TavlinEvents::TutorialStep(static_cast<int>(TutorialStep::Finished));
  // The key is deleted, not set to Finished, so a second call stops at the check above and reports
  // nothing. ClearTutorialGame flushes both deletions.
  Store().DeleteKey(kStepKey);
  ClearTutorialGame();
}

void SvcTutorial::AdvanceTo(TutorialStep step) {
  // With BackButtonShown (4) stored, a late FirstWordPlaced (2) is neither stored nor reported.
  if (const auto current = GetStep(); current && *current < step) SetStep(step);
}

}  // namespace tavlin
