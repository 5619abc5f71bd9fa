#pragma once

#include "shell/levels/tavlin_view_manager.h"

namespace tavlin {

/// The base of the screens on which an opponent is chosen. Opened with `CreateInitV2Param`, they
/// create the game themselves; otherwise they pass the opponent on to the bet choice.
class CreateGameView : public TavlinViewManager {
  Q_OBJECT

 public:
  static QString CreateInitV2Param() { return "CG=1"; }

 protected:
  bool ParseInitParam(const QString& key, const QString& value) override;
  /// A game that is created from here is a friend-code game at the cheapest stake.
  void PlayAgainst(const QString& publicId, const QString& name, const QString& pictureUrl,
                   int level, bool forceFriendCodeGame);

 private:
  bool createGameFromHere_ = false;
};

}  // namespace tavlin
