#pragma once

#include "engine/animation/animator.h"
#include "shell/drag/kes_scroll_rect.h"
#include "shell/lists/kes_scroll_rect_inclusion_tester.h"

namespace tavlin {

/// Turns a pull that uncovers the marker behind the top of a list into a refresh, and holds the
/// list down until the spinner has stopped. The spinner has the state "Pull", which follows the
/// pointer, and the boolean "isRefreshing".
class PullToRefresh : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::KesScrollRect* scroll MEMBER scroll_)
  Q_PROPERTY(tavlin::KesScrollRectInclusionTester* marker MEMBER marker_)
  Q_PROPERTY(tavlin::Animator* spinner MEMBER spinner_)

 public:
  static constexpr auto IsRefreshing = "isRefreshing";

  /// The refresh is over: the spinner may finish its turn.
  void StopPullToRefresh() { spinner_->SetBool(IsRefreshing, false); }
  Q_INVOKABLE void OnAnmRefreshEnd();

  Event<> OnRefresh;

 private:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  void AnimatePull(const QRectF& marker, const QRectF& content);
  void OnPTRefreshGoOutside();
  void OnPTRefreshGoInside();
  void StartPullToRefresh();

  KesScrollRect* scroll_ = nullptr;
  KesScrollRectInclusionTester* marker_ = nullptr;
  Animator* spinner_ = nullptr;
  /// Off from the start of a refresh until the list is back in its place.
  bool armed_ = true;
  bool spinning_ = false;
};

/// On the spinner's last state: leaving it invokes the `SimpleEventBehavior` beside the animator.
class PullToRefreshAnimationBehavior : public StateBehaviour {
  Q_OBJECT

 public:
  void OnStateExit(Animator& animator, const AnimatorStateInfo&) override;
};

}  // namespace tavlin
