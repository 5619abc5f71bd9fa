/*
 * Ties the row to the streams of SvcDailyBonus: the state picks the countdown or the button, and
 * the remaining time fills the countdown's text. Celebrate shows the gain, starts the animation
 * and keeps a callback, which OnCelebrated runs after hiding the gain again.
 */
#include "home/rewards/ctrler_list_entry_daily_bonus.h"

#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "home/rewards/svc_daily_bonus.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerListEntryDailyBonus)

void CtrlerListEntryDailyBonus::Awake() {
  SetNoGain();
  // Turned off at the click itself, without waiting for the state to change. Here just showState
  // turns it on again, when the state is reported as Available.
  btnAccept_->OnClick.Add(this, [this] { btnAccept_->SetInteractable(false); });

  const auto showState = [this](DailyBonusState state) {
    // In the state None both are off: there is neither a time to show nor a bonus to claim.
    SetActive(description_->object(), state == DailyBonusState::Wait);
    btnAccept_->SetInteractable(state == DailyBonusState::Available);
  };
  const auto showTime = [this](qint64 seconds) {
    description_->Localize(DateTimeToStringUtils::DescTimer(seconds));
  };
  const SvcDailyBonus& bonus = SvcDailyBonus::Instance();
  subscriptions_.Add(bonus.State().Subscribe(
      this, showState, LogStreamError("CtrlerListEntryDailyBonus State error")));
  subscriptions_.Add(bonus.RemainingTime().Subscribe(
      this, showTime, LogStreamError("CtrlerListEntryDailyBonus RemainingTime error")));
}

void CtrlerListEntryDailyBonus::Celebrate(int coins, Action onDone) {
  ShowLocalized(amount_, [coins] { return '+' + LocaleUtils::Shown(coins); });
  SetActive(amount_, true);
  onCelebrated_ = std::move(onDone);
  GetComponent<Animator>()->SetTrigger("celebrate");
}

void CtrlerListEntryDailyBonus::OnCelebrated() {
  SetNoGain();
  // The member is emptied before the call, so the callback runs once, and one that starts a new
  // celebration does not lose its own.
  Invoke(std::exchange(onCelebrated_, {}));
}

}  // namespace tavlin

#include "moc_ctrler_list_entry_daily_bonus.cpp"
