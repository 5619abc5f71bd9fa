#pragma once

#include <QJsonObject>

#include "protocol/dto/dto_fwd.h"

namespace tavlin {

/// The numbers by which the player tells the games on this device apart. A new game takes the
/// lowest number from 1 to 999 that no listed game holds, so that no two listed games share one.
class PassAndPlayNumbers {
 public:
  static constexpr auto PrefsHomePartypanelPassplayNumLast = "prefs.home.lastPassplayPartyNumber";
  static constexpr auto PrefsHomePartypanelPassplayNumDict = "prefs.home.dictPassplayPartyNumber";

  void Load();
  void Save() const;

  /// A new game's number; the games that are no longer in `listed` lose theirs.
  qint64 GetPassplayNumber(qint64 gameId, const dto::ListGameResponseDto& listed);
  void Forget(qint64 gameId) { numbers_.remove(QString::number(gameId)); }

 private:
  void PurgeDictPassplayPartyNumber(const dto::ListGameResponseDto& listed);

  /// The number given last.
  qint64 last_ = 0;
  /// By game id in decimal.
  QJsonObject numbers_;
};

}  // namespace tavlin
