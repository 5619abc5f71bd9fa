/*
 * A stack of shared levels: parameters written into a level after it was pushed are still there
 * when it is popped, and an empty stack yields a fresh default level.
 */
#include "shell/levels/level_history_manager.h"

#include "foundation/app_globals.h"

namespace tavlin {

LevelHistoryManager::Level LevelHistoryManager::DefaultLevel() {
  return std::make_shared<LevelInfo>(LevelInfo{AppGlobals::LEVEL_MENU, {}});
}

void LevelHistoryManager::Push(Level levelInfo) {
  if (levelInfo) history_.push_back(std::move(levelInfo));
}

LevelHistoryManager::Level LevelHistoryManager::Pop() {
  if (history_.empty()) return DefaultLevel();
  Level last = std::move(history_.back());
  history_.pop_back();
  return last;
}

}  // namespace tavlin
