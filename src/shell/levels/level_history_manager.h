#pragma once

#include <memory>
#include <vector>

#include "shell/levels/view_constants.h"

namespace tavlin {

/// The levels that lie behind the current one.
class LevelHistoryManager {
 public:
  struct LevelInfo {
    QString Name;
    /// The screen may write into these, to find its state again when the player comes back.
    LevelParams InitParams;
  };
  using Level = std::shared_ptr<LevelInfo>;

  /// "Home" without parameters.
  static Level DefaultLevel();

  /// Null is ignored.
  void Push(Level levelInfo);
  /// The default level when the history is empty.
  Level Pop();
  Level GetLastLevelInfo() const { return history_.empty() ? nullptr : history_.back(); }
  void Clear() { history_.clear(); }
  int Count() const { return static_cast<int>(history_.size()); }

 private:
  std::vector<Level> history_;
};

}  // namespace tavlin
