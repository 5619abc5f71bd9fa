/*
 * Runs the refresh as a cycle over two flags. While `armed_`, a pull moves the spinner; uncovering
 * the whole marker disarms it, sets `spinning_` and raises `OnRefresh`. `LateUpdate` then holds
 * the list at the marker's height until `OnAnmRefreshEnd` clears `spinning_`, and arms again once
 * the list is back at its top.
 */
#include "home/games_list/pull_to_refresh.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "shell/behaviours/relays.h"

namespace tavlin {
namespace {

constexpr auto kPullState = "Pull";

}  // namespace

TAVLIN_QML_TYPE(PullToRefresh)
TAVLIN_QML_TYPE(PullToRefreshAnimationBehavior)

void PullToRefresh::Awake() {
  const auto onPulled = [this](const QRectF& marker, const QRectF& content, QPointF) {
    AnimatePull(marker, content);
  };
  marker_->OnGoPartiallyInsideContent.Add(this, onPulled);
  marker_->OnStayPartiallyInsideContent.Add(this, onPulled);
  marker_->OnGoTotallyOutsideContent.Add(this, &PullToRefresh::OnPTRefreshGoOutside);
}

void PullToRefresh::OnEnable() {
  // Ends whatever was under way when the component was last disabled, so that it does not come
  // back with a locked list.
  StopPullToRefresh();
  spinner_->Play(kPullState);
  OnAnmRefreshEnd();
}

void PullToRefresh::AnimatePull(const QRectF& marker, const QRectF& content) {
  if (armed_) spinner_->Play(kPullState, 0, (marker.y() - content.y()) / std::abs(marker.height()));
}

void PullToRefresh::OnPTRefreshGoOutside() {
  // Being disarmed allows one refresh per pull, however often the marker leaves the content.
  if (!armed_ || !IsActiveAndEnabled()) return;
  StartPullToRefresh();
  OnRefresh();
}

void PullToRefresh::StartPullToRefresh() {
  armed_ = false;
  spinning_ = true;
  spinner_->SetSpeed(1);
  spinner_->SetBool(IsRefreshing, true);
  // A quick answer must not overtake the spinner's start, or it would never report its end.
  spinner_->Evaluate(0);
  Log::Info("game/list removed {0}", Time::FrameCount());
}

void PullToRefresh::LateUpdate() {
  if (armed_ || scroll_->dragging()) return;
  const double pulled = -scroll_->offset().y();
  const double markerHeight = marker_->object()->height();
  // The list may be pulled further than the marker and is caught on its way back. With a marker of
  // 80, an offset of -120 is left alone; at -80 or nearer the top it is pinned to -80.
  if (spinning_ && pulled <= markerHeight) {
    scroll_->SetEnabled(false);
    scroll_->SetOffset({0, -markerHeight});
    emit scroll_->valueChanged(scroll_->normalizedPosition());
  } else if (!spinning_ && pulled <= 0) {
    OnPTRefreshGoInside();
  }
}

void PullToRefresh::OnAnmRefreshEnd() {
  // At speed 0 the spinner stands still, so that `AnimatePull` can set its position by hand.
  spinner_->SetSpeed(0);
  scroll_->SetEnabled(true);
  spinning_ = false;
}

void PullToRefresh::OnPTRefreshGoInside() {
  Log::Info("game/list add {0}", Time::FrameCount());
  armed_ = true;
}

void PullToRefreshAnimationBehavior::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  animator.GetComponent<SimpleEventBehavior>()->InvokeEvent();
}

}  // namespace tavlin

#include "moc_pull_to_refresh.cpp"
