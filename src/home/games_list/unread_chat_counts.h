#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include "engine/core/event.h"
#include "protocol/dto/dto_fwd.h"

namespace tavlin {

/// Asks the server how many chat messages wait in each listed game, one batch of rooms at a time.
class UnreadChatCounts : public QObject {
 public:
  /// The rooms in one request.
  static constexpr int DefaultChatCount = 32;
  using CountsByRoom = QHash<QString, int>;

  /// Starts over, even while an earlier round is under way.
  void RefreshChatBadge(const dto::ListGameResponseDto& games);

  /// Raised once the last batch has been answered.
  Event<const CountsByRoom&> OnCounted;

 private:
  void ContinueRefreshChatBadge();
  void OnRefreshBadgesSuccess(const dto::ChatUnreadMessageCountResponseDto& reply);

  QStringList roomsToQuery_;
  CountsByRoom counts_;
  int round_ = 0;
};

}  // namespace tavlin
