/*
 * Runs the rack: a row of slots created once, and the tiles that come and go in them. Init makes
 * the slots, empties them and fills them from the left. New tiles all pass through the BuildLetter
 * overload that takes a slot, which checks the seat and the slot before it creates anything. Tiles
 * leave a slot through DetachLetter and are then destroyed, moved or handed to the caller. Swap
 * and Rearrange reorder tiles without creating any.
 */
#include "game_board/rack/rack_letters_builder.h"

#include <ranges>

#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/templates.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/letters/letter_state.h"
#include "game_board/letters/present.h"
#include "shell/sequencer/anim_manager_behavior.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {

namespace {

// Shared by the tiles that change owner and those that arrive, so both parts of a hand-over are
// queued at one speed.
constexpr double kHandOverSpeed = 2;

bool Holds(const CellContainer* slot, const QString& letter) {
  // The test for a tile must come first, as the builder is read through a pointer.
  return slot->hasLetter() && slot->containedLetterBuilder()->letter() == letter;
}

}  // namespace

TAVLIN_QML_TYPE(RackLettersBuilder)

void RackLettersBuilder::Init(const Characters& rackLetters, const Letters& pendingLetters,
                              const Players& players, int player,
                              std::shared_ptr<WordManager> currentWord) {
  if (lettersContainer_.isEmpty()) {
    // Letters pending on the board need a slot to come back to: five in the rack and two pending
    // ask for seven slots. A later Init keeps the slots already made.
    InitContainers(static_cast<int>(rackLetters.size() + pendingLetters.size()));
  }
  // Old tiles must leave before AddLetters looks for free slots.
  Reset(0);
  AbstractLetterBuilder::Init(players, std::move(currentWord));
  if (!players.empty()) AddLetters(rackLetters, player);
}

void RackLettersBuilder::InitContainers(int nb) {
  if (nb > kMaxSlots) Log::Warning("[RackLettersBuilder] A rack cannot have {0} slots", nb);
  // A larger request is logged and cut to the limit; letters beyond it find no slot in
  // BuildLetter.
  const int count = std::min(nb, kMaxSlots);
  for (int index = 0; index < count; ++index) {
    const QVariantMap place{{"index", index}, {"count", count}};
    SceneObject* slot = Instantiate(lettersFrontPrefab_, containerFront_, place);
    slot->setObjectName(Format("slot_{0}", index));
    tavlin::GetComponent<RackCellDropHandler>(slot)->Init(index, this);
    lettersContainer_ << tavlin::GetComponent<CellContainer>(slot);
    Instantiate(lettersBackPrefab_, containerBack_, place);
  }
}

void RackLettersBuilder::Reset(double timeBeforeDestroy) {
  // The slots are freed at once even when destruction is delayed, so new tiles can come in while
  // the old ones are still on screen.
  for (const LetterObject* letter : ResetWithoutDestroy()) {
    SceneObject* tile = letter->object();
    if (timeBeforeDestroy > 0) {
      CallAfter(tile, timeBeforeDestroy, [tile] { Destroy(tile); });
    } else {
      Destroy(tile);
    }
  }
}

std::vector<LetterObject*> RackLettersBuilder::ResetWithoutDestroy() {
  std::vector<LetterObject*> letters;
  for (CellContainer* slot : lettersContainer_) {
    // Empty slots give null and are left out. The caller takes charge of the returned tiles, which
    // no longer belong to a slot.
    if (LetterObject* letter = DetachLetter(slot)) letters.push_back(letter);
  }
  return letters;
}

void RackLettersBuilder::AddLetters(const Characters& letters, int player) {
  for (const auto& letter : Present(letters)) BuildLetter(letter->value, player, true, false);
}

std::vector<LetterState*> RackLettersBuilder::AddLetters(const Letters& letters, int player) {
  std::vector<LetterState*> states;
  // A null is kept for a letter that could not be added, so entry i of the result answers to
  // letter i.
  for (const auto& letter : letters) states.push_back(AddLetter(letter, player));
  return states;
}

LetterState* RackLettersBuilder::AddLetter(const dto::Ref<dto::LetterDto>& letter, int player) {
  return letter ? BuildLetter(letter->character, player, true, false) : nullptr;
}

LetterState* RackLettersBuilder::BuildLetter(const QString& character, int player, bool lTor,
                                             bool isTemp) {
  // The overloads differ in their third argument: a bool picks a side to search from, an int is a
  // seat that follows a slot. A full rack yields an index without a slot, which the other overload
  // reports.
  return BuildLetter(character, GetFreeIndex(lTor), player, isTemp);
}

LetterState* RackLettersBuilder::BuildLetter(const QString& character, int w, int player,
                                             bool isTemp) {
  // Seat and slot are both checked before the tile is created, so a refusal leaves no stray tile
  // behind.
  if (!CheckSeat(player)) return nullptr;
  if (!GetContainer(w)) {
    Log::Warning("[RackLettersBuilder] No slot is free for {0}", character);
    return nullptr;
  }
  LetterObject* letter = InstantiateLetter(character, ColorOfSeat(player));
  LetterState* state = letter->letterState();
  state->DropOnRack(w, isTemp);
  state->SetOwner(player);
  PositionLetter(letter, w, 0, false);
  return state;
}

void RackLettersBuilder::RemovePendingLetter(const dto::LetterDto& letter) {
  // Searches from the right: in A, B, A the last A goes and the first stays. The return stops
  // after one tile, and without a match nothing happens.
  for (CellContainer* slot : lettersContainer_ | std::views::reverse) {
    if (Holds(slot, letter.character)) return Destroy(DetachLetter(slot)->object());
  }
}

void RackLettersBuilder::AddPendingLetters(const Characters& letters, int player,
                                           AnimManagerBehavior* manager, double animSpeed) {
  for (const auto& letter : Present(letters)) {
    const LetterState* state = BuildLetter(letter->value, player, true, true);
    // The tile is already in its slot at this point; without a manager it simply gets no
    // animation. With one, the sound is queued right after its own tile's animation.
    if (!state || !manager) continue;
    auto* anim = state->GetComponent<LetterAnim>();
    anim->ValidateOnRack();
    manager->AddAnim(anim, animSpeed);
    manager->AddCallback([] { SvcSound::Instance().OnAddLetterOnRack(); });
  }
}

void RackLettersBuilder::ChangeRackOwner(int player, const Characters& newLetters,
                                         AnimManagerBehavior* animManager) {
  // Done before the new letters are added, so the loop meets only tiles that were already in the
  // rack. Of these, only the ones reported as changed are animated.
  for (const CellContainer* slot : lettersContainer_) {
    const bool changed =
        slot->hasLetter() && ChangeLetterOwner(slot->containedLetterBuilder(),
                                               slot->containedLetterState(), player, false);
    if (changed && animManager) animManager->AddAnim(slot->containedLetterAnim(), kHandOverSpeed);
  }
  AddPendingLetters(newLetters, player, animManager, kHandOverSpeed);
  emit lettersChanged();
}

LetterState* RackLettersBuilder::GetLetterState(const QString& letter) const {
  for (const CellContainer* slot : lettersContainer_) {
    if (Holds(slot, letter)) return slot->containedLetterState();
  }
  // With duplicates the leftmost tile is returned; a missing letter is logged as an error and
  // gives null, which the caller must handle.
  Log::Error("[RackLettersBuilder] The rack holds no {0}", letter);
  return nullptr;
}

void RackLettersBuilder::Swap(int i, int j) {
  if (i == j || !GetContainer(i) || !GetContainer(j)) return;
  // Both tiles are taken out before either is put back, so neither slot is still occupied when its
  // new tile comes. If one slot is empty its null is skipped below: with a tile in 0 and nothing
  // in 3, Swap(0, 3) just moves the tile to 3.
  const std::pair<LetterObject*, int> moves[] = {{DetachLetter(GetContainer(i)), j},
                                                 {DetachLetter(GetContainer(j)), i}};
  for (const auto& [letter, slot] : moves) {
    if (!letter) continue;
    // Read before the tile joins its new slot, because the animation needs the place where the
    // player last saw it.
    const QPointF seenAt = WorldRect(letter->object()).center();
    GetContainer(slot)->AddLetter(letter);
    letter->letterState()->SetSlot(slot);
    letter->letterAnim()->Swap(seenAt);
  }
}

RackOrder::Slots RackLettersBuilder::Filled() const {
  RackOrder::Slots filled;
  // One entry per slot in slot order, so positions here match the indices that Swap takes.
  for (const CellContainer* slot : lettersContainer_) filled.push_back(slot->hasLetter());
  return filled;
}

void RackLettersBuilder::Rearrange(const RackOrder::Swaps& swaps) {
  // The order counts, as each swap acts on the result of the one before: (0,1) then (1,2) turns A
  // B C into B C A, while the reverse order gives C A B.
  for (const auto& [i, j] : swaps) Swap(i, j);
}

}  // namespace tavlin

#include "moc_rack_letters_builder.cpp"
