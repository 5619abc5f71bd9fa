#pragma once

#include <QJsonObject>

#include "protocol/dto/dto_fwd.h"

namespace tavlin {

/// The numbers by which the player tells the games on this device apart: 1 to 999, then 1 again.
class PassAndPlayNumbers {
 public:
  static constexpr auto PrefsHomePartypanelPassplayNumLast = "prefs.home.lastPassplayPartyNumber";
  static constexpr auto PrefsHomePartypanelPassplayNumDict = "prefs.home.dictPassplayPartyNumber";

  void Load();
  void Save() const;

  /// When the numbers start over, only the games in `listed` keep theirs.
  qint64 GetPassplayNumber(qint64 gameId, const dto::ListGameResponseDto& listed);
  void Forget(qint64 gameId) { numbers_.remove(QString::number(gameId)); }

 private:
  void PurgeDictPassplayPartyNumber(const dto::ListGameResponseDto& listed);

  qint64 last_ = 0;
  /// By game id in decimal.
  QJsonObject numbers_;
};

}  // namespace tavlin
