/*
 * Animates a letter tile by pairing an animator trigger with a journey, whose end centres and
 * scales SetTranslationStep interpolates. ReturnToRack and Swap start theirs at once through
 * Travel, while a fake drag waits in flight_ until Play makes it the current journey.
 * CellContainer::AddLetter calls StopTravelling, so landing a tile also clears its journey and
 * restores its scale.
 */
#include "game_board/animations/letter_anim.h"

#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {

namespace {

/// By `EPlayerColor`.
constexpr std::array<QLatin1StringView, 5> kColorTriggers{
    QLatin1StringView(), QLatin1StringView("Pink"), QLatin1StringView("Blue"),
    QLatin1StringView("Yellow"), QLatin1StringView("Green")};

QPointF CentreIn(const SceneObject* space, const SceneObject* object) {
  return object->mapToItem(space, object->boundingRect().center());
}

}  // namespace

TAVLIN_QML_TYPE(LetterAnim)

QString LetterColorAnimHelper::TriggerOf(EPlayerColor color) {
  return kColorTriggers.at(static_cast<size_t>(color));
}

EPlayerColor LetterColorAnimHelper::ColorOf(const QString& trigger) {
  const auto* found =
      std::ranges::find_if(kColorTriggers, [&](auto name) { return name == trigger; });
  // An unknown name leaves found at the end, so 5 % 5 gives 0, which is grey; "Blue" gives 2.
  return static_cast<EPlayerColor>((found - kColorTriggers.begin()) % kColorTriggers.size());
}

void LetterColorAnimHelper::InitColor(Animator& animator, EPlayerColor color) {
  if (color == EPlayerColor::GREY) return;
  animator.SetTrigger(TriggerOf(color));
  animator.Evaluate(0);
}

void LetterAnim::ChangeOwner(EPlayerColor color) {
  if (color != EPlayerColor::GREY) AddTrigger("ST_" + LetterColorAnimHelper::TriggerOf(color));
}

void LetterAnim::StollenBy(EPlayerColor color) {
  ChangeOwner(color);
  LetterAddPoint();
}

void LetterAnim::ValidateOnRack() {
  object()->setOpacity(0);
  AddTrigger("ValidateOnRack");
}

void LetterAnim::FakeDragAndDropToTarget(CellContainer* dragTo, SceneObject* layer) {
  draggingTo_ = dragTo;
  // Once the tile has no container, RetrunedToRack finds no slot to put it back into if an earlier
  // return ends later.
  if (CellContainer* slot = GetComponent<LetterObject>()->container()) slot->RemoveLetter();
  StopTravelling();
  SetParent(object(), layer, Keep::kWorldPlacement);
  // Both centres are taken after the reparenting, in the layer's coordinates. A tile 40 wide bound
  // for a cell 60 wide grows to 60 / 40 = 1.5.
  flight_ = Journey{CentreIn(layer, object()), CentreIn(layer, dragTo->object()), 1,
                    dragTo->object()->width() / object()->width()};
  AddTrigger("DragAndDrop");
}

void LetterAnim::InitColor(EPlayerColor color) {
  LetterColorAnimHelper::InitColor(*animator(), color);
}

void LetterAnim::ReturnToRack(CellContainer* rackCell) {
  const SceneObject* slot = rackCell->object();
  // Measured before AddLetter, which moves and resizes the tile. A tile 60 wide entering a slot 40
  // wide starts at scale 1.5 and shrinks to 1.
  const Journey journey{CentreIn(slot, object()), slot->boundingRect().center(),
                        object()->width() / slot->width()};
  rackCell->AddLetter(GetComponent<LetterObject>());
  // Has to follow AddLetter, whose StopTravelling would drop the new journey.
  Travel(journey, "ReturnToRack");
}

void LetterAnim::Swap(QPointF fromWorld) {
  const SceneObject* slot = object()->parentItem();
  Travel({FromWorld(slot, fromWorld), slot->boundingRect().center()}, "RackSwap");
}

void LetterAnim::RetrunedToRack() {
  // A tile picked up on the way has lost its journey through StopTravelling, so leaving the state
  // does not pull it back to the slot.
  if (CellContainer* slot = GetComponent<LetterObject>()->container(); slot && journey_) {
    slot->AddLetter(GetComponent<LetterObject>());
  }
}

void LetterAnim::StopTravelling() {
  if (std::exchange(journey_, {})) RectTransform::Of(object()).SetLocalScale({1, 1});
}

void LetterAnim::SetTranslationStep(double step) {
  translationStep_ = step;
  if (!journey_) return;
  const auto& [fromPosition, toPosition, fromScale, toScale] = *journey_;
  // Halfway from x 100 to x 200 the centre is at 150, and a scale going from 1.5 to 1 is 1.25.
  const QPointF centre = fromPosition + (toPosition - fromPosition) * step;
  const double scale = std::lerp(fromScale, toScale, step);
  // The position is that of the top left corner, so half the tile's size is taken off the centre.
  object()->setPosition(centre - object()->boundingRect().center());
  RectTransform::Of(object()).SetLocalScale({scale, scale});
}

void LetterAnim::Play() {
  if (draggingTo_) {
    journey_ = flight_;
    SetAsLastSibling(object());
  }
  AnimBehavior::Play();
}

void LetterAnim::OnFinished() {
  AnimBehavior::OnFinished();
  // Cleared as it is read, so a later animation that finishes does not drop the tile into the cell
  // again.
  CellContainer* cell = std::exchange(draggingTo_, {});
  if (!cell) return;
  SvcSound::Instance().OnDropLetterOnBoard();
  cell->AddLetter(GetComponent<LetterObject>());
}

void LetterAnim::Fire(const QString& trigger) {
  animator()->SetTrigger(trigger);
  // Triggers that wait together are taken in the machine's order, not in the order of firing.
  animator()->Evaluate(0);
}

void LetterAnim::Travel(const Journey& journey, const QString& trigger) {
  // Fired first, since leaving an earlier journey's state ends whatever journey is set.
  Fire(trigger);
  journey_ = journey;
  // Puts the tile at the start of its way at once; until then it sits at its final place in the
  // slot.
  SetTranslationStep(0);
}

}  // namespace tavlin

#include "moc_letter_anim.cpp"
