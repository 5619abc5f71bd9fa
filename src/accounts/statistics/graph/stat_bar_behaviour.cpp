/*
 * Holds one opponent's figures and draws them as two stacked heights. The score and the scale must
 * be set before `ApplyImmediateData` computes the heights; the picture is loaded separately.
 * Selection is passed on to the graph controller, except for fake bars.
 */
#include "accounts/statistics/graph/stat_bar_behaviour.h"

#include "accounts/statistics/graph/stat_graph_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(StatBarBehaviour)
TAVLIN_QML_TYPE(StatGraphBarAnimationActivation)

void StatBarBehaviour::SetScore(int victories, int defeats) {
  victory_ = victories;
  defeat_ = defeats;
}

void StatBarBehaviour::SetPlayerData(const QString& name, const QString& friendCode,
                                     const QString& pictureUrl, int level, bool fake) {
  name_ = name;
  friendCode_ = friendCode;
  pictureUrl_ = pictureUrl;
  isFake_ = fake;
  level_->Init(level);
  medal_->SetMedalType(dto::MedalTypeDto::UNKNOWN);
  GetComponent<Toggle>()->SetInteractable(!fake);
}

void StatBarBehaviour::ApplyImmediateData() {
  const double height = std::max(value_, minBackHeight);
  // Neither part vanishes unless it is empty. With height 100 and a minimum of 10, 1 defeat in 20
  // games is raised from 5 to 10, and 19 defeats are cut from 95 to 90.
  double front = std::max(defeat_ > 0 ? minFrontHeight : 0, percent() * height);
  if (victory_ > 0) front = std::min(front, height - minFrontHeight);
  back_->setHeight(height);
  front_->setHeight(front);
}

void StatBarBehaviour::ApplyDelayedData() {
  if (pictureUrl_.isEmpty()) return;
  isFake_ ? picture_->LoadLocal(pictureUrl_) : picture_->LoadFromUrl(pictureUrl_);
}

void StatBarBehaviour::OnSelectChange(bool selected) {
  if (isFake_ || !container_) return;
  GetComponent<Animator>()->SetBool("IsOn", selected);
  selected ? container_->OnSelect(this) : container_->OnDeselect(this);
}

void StatBarBehaviour::OnInvisible() {
  ItemInScrollableList::OnInvisible();
  GetComponent<Toggle>()->SetIsOn(false);
}

void StatGraphBarAnimationActivation::Start() {
  // Bar 3 waits 3 * 0.2 = 0.6 by default. The index must be set by now, which `LayOut` does before
  // it activates the bar.
  CallAfter(this, waitingTimePerItem_ * GetComponent<StatBarBehaviour>()->index,
            [this] { GetComponent<Animator>()->SetTrigger("Ready"); });
}

}  // namespace tavlin

#include "moc_stat_bar_behaviour.cpp"
