/*
 * Gives each same-device game a small number and keeps it by game id, so that it stays the same
 * between sessions. `Load` replaces everything in memory and so belongs before the first request
 * for a number; changes last only if `Save` follows. Numbers of vanished games are cleared when a
 * new game needs one, not at every lookup.
 */
#include "home/games_list/pass_and_play_numbers.h"

#include <QJsonDocument>
#include <QSet>

#include "foundation/preferences/user_preference_service.h"
#include "protocol/dto/game_list.h"

namespace tavlin {
namespace {

constexpr qint64 kHighestNumber = 999;

}  // namespace

void PassAndPlayNumbers::Load() {
  const auto& store = UserPreferenceService::Registered();
  last_ = store.LoadValue<qint64>(PrefsHomePartypanelPassplayNumLast);
  numbers_ = {};
  const auto numbers = store.LoadValue(PrefsHomePartypanelPassplayNumDict);
  if (!numbers) return;
  // Text that does not parse gives a null document, which is no object. It is then set aside, and
  // numbering starts from an empty map.
  const QJsonDocument document = QJsonDocument::fromJson(numbers->toUtf8());
  if (document.isObject()) {
    numbers_ = document.object();
  } else {
    store.SetAsideDamaged(PrefsHomePartypanelPassplayNumDict);
  }
}

void PassAndPlayNumbers::Save() const {
  auto& store = UserPreferenceService::Registered();
  store.SaveValue(PrefsHomePartypanelPassplayNumLast, last_);
  store.SaveValue(PrefsHomePartypanelPassplayNumDict,
                  QString::fromUtf8(QJsonDocument(numbers_).toJson(QJsonDocument::Compact)));
}

qint64 PassAndPlayNumbers::GetPassplayNumber(qint64 gameId,
                                             const dto::ListGameResponseDto& listed) {
  const QString key = QString::number(gameId);
  if (numbers_.contains(key)) return numbers_.value(key).toInteger();

  // Purging first frees numbers for reuse. If 1, 2 and 4 are held and the game with 1 is no longer
  // listed, the new game gets 1; if it is still listed, the new game gets 3.
  PurgeDictPassplayPartyNumber(listed);
  QSet<qint64> taken;
  for (const QJsonValue& held : std::as_const(numbers_)) taken << held.toInteger();
  qint64 number = 1;
  while (taken.contains(number) && number < kHighestNumber) ++number;
  numbers_[key] = last_ = number;
  return number;
}

void PassAndPlayNumbers::PurgeDictPassplayPartyNumber(const dto::ListGameResponseDto& listed) {
  QJsonObject kept;
  for (const auto* games : {&listed.yourMoves, &listed.theirMoves}) {
    for (const auto& game : games->NonNull()) {
      const QString key = QString::number(game->id);
      if (game->type == dto::GameTypeDto::PASS_AND_PLAY && numbers_.contains(key))
        kept[key] = numbers_.value(key);
    }
  }
  numbers_ = kept;
}

}  // namespace tavlin
