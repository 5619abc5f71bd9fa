#pragma once

#include <QDateTime>

#include <map>

#include "foundation/services/svc.h"

namespace tavlin {

/// Decides when a waiting player may nudge the opponent. Blocks end at instants of the server's
/// clock and are stored, so they run on while the app is closed.
class SvcInsistButton : public Svc<SvcInsistButton> {
 public:
  static constexpr int FORMAT_VERSION = 1;
  static constexpr auto INSIST_PREFERENCE_KEY = "Insist ButtonKey";

  void Init();

  /// The first delay follows the player's own move; the longer one follows a nudge.
  void BlockInsistForGame(qint64 gameId, bool isFirstDelay);
  void AllowInsistForGame(qint64 gameId);
  bool IsInsistBlocked(qint64 gameId);

 private:
  bool LoadFromUserPrefs();
  void SaveInUserPrefs() const;
  void UpdateBlockedGameList();

  bool initialised_ = false;
  std::map<qint64, QDateTime> blockedUntil_;
};

}  // namespace tavlin
