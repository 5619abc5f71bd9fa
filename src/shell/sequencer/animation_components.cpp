/*
 * Switches panels and tints graphics. Opening a panel closes the previous one, whose object stays
 * active until its animator reaches the closed state; the tint is worked out in every update from
 * colors taken once in `Start`, so it does not build up.
 */
#include "shell/sequencer/animation_components.h"

namespace tavlin {
namespace {

constexpr auto kOpen = "Open";

QColor Tinted(const QColor& color, const QColor& tint) {
  const auto channel = [&](int (QColor::*read)() const) {
    // A channel of 200 under a tint of 155 loses 100 and becomes 100; one of 50 stops at 0.
    return std::max(0, (color.*read)() - (255 - (tint.*read)()));
  };
  return {channel(&QColor::red), channel(&QColor::green), channel(&QColor::blue),
          channel(&QColor::alpha)};
}

}  // namespace

TAVLIN_QML_TYPE(AnimableActivationComponent)
TAVLIN_QML_TYPE(ToggleAnimatorController)
TAVLIN_QML_TYPE(AnmEventForwarder)
TAVLIN_QML_TYPE(Disabler)
TAVLIN_QML_TYPE(AnmTintOnChildGraphics)

void AnimableActivationComponent::OpenPanel(Animator* panel) {
  if (panel == open_) return;
  SetActive(panel->object(), true);
  SetAsLastSibling(panel->object());
  CloseCurrent();
  open_ = panel;
  panel->SetBool(kOpen, true);
}

void AnimableActivationComponent::CloseCurrent() {
  if (!open_) return;
  open_->SetBool(kOpen, false);
  // Emptying `open_` lets `OpenPanel` take the same panel again while it is still closing.
  StartRoutine(DisablePanelDelayed(std::exchange(open_, {})));
}

void AnimableActivationComponent::OnEnable() {
  if (initiallyOpen_) OpenPanel(initiallyOpen_);
}

Routine AnimableActivationComponent::DisablePanelDelayed(WeakRef<Animator> panel) {
  do {
    co_await EndOfFrame();
    // A panel that was reopened meanwhile must stay active, and one that was destroyed leaves
    // nothing to do.
    if (!panel || panel->GetBool(kOpen)) co_return;
  } while (panel->CurrentState().name != "Closed");
  SetActive(panel->object(), false);
}

void AnmTintOnChildGraphics::Start() {
  for (SceneObject* graphic : Subtree(object(), Search::kIncludeInactive)) {
    const QColor color = ColorOf(graphic);
    if (color.isValid() && !graphicToFilter_.contains(graphic))
      originals_.emplace_back(graphic, color);
  }
}

void AnmTintOnChildGraphics::Update() {
  for (const auto& [graphic, color] : originals_) SetColor(graphic, Tinted(color, tint_));
}

}  // namespace tavlin

#include "moc_animation_components.cpp"
