#pragma once

#include "protocol/dto/friends.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// The player's favourites with their head-to-head scores, and adding, removing and blocking them.
/// Public ids are compared exactly. Every callback may be empty.
class SvcPlayerFriendsStats
    : public SvcPlayerDataDtoBase<SvcPlayerFriendsStats, dto::FriendsStatsListResponseDto> {
 public:
  using Action = std::function<void()>;

  static void Refresh() { Instance().LoadData(); }

  /// Null for anyone who is not in the list.
  dto::Ref<dto::FriendsStatsListItemDto> GetFriend(const QString& publicId) const;
  bool IsFriend(const QString& publicId) const { return GetFriend(publicId) != nullptr; }

  /// These two show their errors before they call `onFail`.
  void AddFriend(const QString& publicId, Action onAdded, Action onFail);
  void RemoveFriend(const QString& publicId, Action onRemoved, Action onFail);
  /// Takes the friend off the cached list only.
  void RemoveFriend(const QString& publicId);
  /// Leaves the game board, if it is open. An error is not shown: `onFail` learns whether the
  /// server may have blocked the player all the same, no try having been answered.
  void BlackListFriend(const QString& publicId, Action onBlackList,
                       std::function<void(bool mayHaveActed)> onFail);

  /// The server has blocked the player of that public id, who is no favourite any more.
  Event<QString> OnPlayerBlocked;

 private:
  RequestPtr CreateRequest() override;
  bool SpinsWhileAwaited() const override { return true; }
  double ExpirationTime() const override;
  void OnDataUpdated() override;
};

}  // namespace tavlin
