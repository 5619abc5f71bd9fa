/*
 * Small adapters that each turn a call, a signal, a click or an animator state change into another
 * call or signal. They keep no state beyond their settings, so most can be understood alone; the
 * state exit behaviour is the one that needs another of them, as its relay.
 */
#include "shell/behaviours/relays.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "foundation/colors/color_util.h"
#include "foundation/config/config_manager.h"
#include "shell/popups/open_address.h"

namespace tavlin {

TAVLIN_QML_TYPE(SimpleEventBehavior)
TAVLIN_QML_TYPE(IntegerParameterEventBehaviour)
TAVLIN_QML_TYPE(OnStateExitBehaviour)
TAVLIN_QML_TYPE(SetBoolConfigParameterBehaviour)
TAVLIN_QML_TYPE(InvertSetActive)
TAVLIN_QML_TYPE(ObjectDeactivator)
TAVLIN_QML_TYPE(ToggleHelperSwitcher)
TAVLIN_QML_TYPE(BoldTextSetter)
TAVLIN_QML_TYPE(CtrlerMenuBg)
TAVLIN_QML_TYPE(IgnoreRaycast)
TAVLIN_QML_TYPE(OpenHyperlinks)

void SimpleEventBehavior::InvokeEvent() {
  emit invoked();
  Log::Guarded(OnEvent);
}

void OnStateExitBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  // An animator without the relay is allowed; the number is then dropped.
  if (auto* relay = animator.GetComponent<IntegerParameterEventBehaviour>()) {
    relay->InvokeEvent(integerParameter_);
  }
}

void SetBoolConfigParameterBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&) {
  // Leaving the state does not undo this, so the flag keeps its value until something else writes
  // it.
  ConfigManager::Config().SetBool(configKey_, val_);
}

void ToggleHelperSwitcher::OnValueChanged(bool isActive) {
  for (SceneObject* switched : argoToSwitch_) SetActive(switched, isActive);
}

void ToggleHelperSwitcher::Awake() {
  auto* toggle = GetComponent<Toggle>();
  connect(toggle, &Toggle::isOnChanged, this, [this, toggle] { OnValueChanged(toggle->isOn()); });
  // The signal reports later changes only, so the toggle's starting state is applied here.
  // Otherwise the objects would keep their own visibility until the first switch.
  OnValueChanged(toggle->isOn());
}

void BoldTextSetter::SetBold(bool bold) { GetComponent<Label>()->SetBold(bold); }

void CtrlerMenuBg::SetBgColor(const QString& color) {
  // The parsing is inside the guarded call too, so if it throws, the colour stays as it was.
  Log::Guarded([&] { SetColor(object(), ColorUtil::ParseHex(color)); });
}

void OpenHyperlinks::OnPointerClick(PointerEvent& event) {
  const auto* label = GetComponent<Label>();
  // A label without links yields an empty string for the first link, which the test below ignores.
  const QString link =
      alwaysTargetFirstLink_ ? label->Links().value(0) : label->LinkAt(event.position);
  if (!link.isEmpty()) OpenAddress(link);
}

}  // namespace tavlin

#include "moc_relays.cpp"
