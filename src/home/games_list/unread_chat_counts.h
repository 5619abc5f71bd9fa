#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>

#include "engine/core/event.h"
#include "protocol/dto/dto_fwd.h"

namespace tavlin {

/// Asks the server how many chat messages wait in each listed game, one batch of rooms at a time.
/// The server's count is the only one: news of a message has the room counted again rather than
/// added to, since a count under way may already hold that message.
class UnreadChatCounts : public QObject {
 public:
  /// The rooms in one request.
  static constexpr int DefaultChatCount = 32;
  using CountsByRoom = QHash<QString, int>;

  /// Starts over, even while an earlier round is under way.
  void RefreshChatBadge(const dto::ListGameResponseDto& games);
  /// Counts one room again; `failed` runs when the server could not be asked.
  void CountAgain(const QString& roomId, std::function<void()> failed);

  /// Raised once the last batch of a round has been answered, and after each room counted again,
  /// with the rooms whose count is the newest known.
  Event<const CountsByRoom&> OnCounted;

 private:
  using Reply = std::shared_ptr<dto::ChatUnreadMessageCountResponseDto>;
  /// Every room asked about, with its count: 0 for a room that the reply leaves out.
  using Answer = std::function<void(const CountsByRoom&, int request)>;

  void ContinueRefreshChatBadge();
  void Ask(const QStringList& rooms, Answer answer, std::function<void()> failed);
  /// Leaves out the rooms that a later request has asked about, whose answer will be newer.
  CountsByRoom Newest(CountsByRoom counts, const QHash<QString, int>& answeredBy);

  QStringList roomsToQuery_;
  CountsByRoom counts_;
  QHash<QString, int> answeredBy_;
  /// The latest request that asked about each room.
  QHash<QString, int> askedBy_;
  int requests_ = 0;
  int round_ = 0;
};

}  // namespace tavlin
