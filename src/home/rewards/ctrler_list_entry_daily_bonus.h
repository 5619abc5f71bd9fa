#pragma once

#include "engine/streams/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/labels/ui_localize.h"
#include "shell/popups/action.h"

namespace tavlin {

/// The daily bonus in the gifts panel: a countdown, then a button that claims at most once.
class CtrlerListEntryDailyBonus : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::UiLocalize* description MEMBER description_)
  Q_PROPERTY(tavlin::Label* amount MEMBER amount_)
  Q_PROPERTY(tavlin::Button* btnAccept MEMBER btnAccept_)

 public:
  void SetBtnAcceptHandle(Action action) { btnAccept_->OnClick.Add(this, std::move(action)); }
  void SetNoGain() { SetActive(amount_, false); }

  /// Shows the gain for a moment, and then the countdown to the next bonus.
  void Celebrate(int coins, Action onDone);
  Q_INVOKABLE void OnCelebrated();

 protected:
  void Awake() override;

 private:
  UiLocalize* description_ = nullptr;
  Label* amount_ = nullptr;
  Button* btnAccept_ = nullptr;
  Action onCelebrated_;
  Subscription subscriptions_;
};

}  // namespace tavlin
