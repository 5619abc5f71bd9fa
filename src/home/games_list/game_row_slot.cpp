#include "home/games_list/game_row_slot.h"

#include "home/games_list/rows/ctrler_player_entry_list.h"

namespace tavlin {

void GameRowSlot::SetChatCount(int count) {
  chatCount_ = count;
  if (row_) row_->SetChatCount(count);
}

void GameRowSlot::SetInView(bool inView) {
  if (!inView && row_) {
    // Not merely hidden: the renderer walks hidden items too, in every frame.
    Destroy(std::exchange(row_, nullptr)->object());
  } else if (inView && !row_) {
    row_ = buildRow_(*this);
    row_->SetChatCount(chatCount_);
  }
}

void GameRowSlot::CloseSwipe() {
  if (row_) row_->ForceSwipeClose();
}

}  // namespace tavlin
