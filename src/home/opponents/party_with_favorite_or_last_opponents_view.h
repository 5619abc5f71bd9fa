#pragma once

#include <QQmlComponent>

#include "home/bets/choice/create_game_view.h"
#include "protocol/dto/friends.h"
#include "protocol/dto/players.h"

namespace tavlin {

/// A list of favourites or of last opponents, in which a click starts a game against that player.
class PartyWithFavoriteOrLastOpponentsView : public CreateGameView {
  Q_OBJECT
  Q_PROPERTY(ViewMode viewMode MEMBER viewMode_)
  Q_PROPERTY(QQmlComponent* friendEntryPrefab MEMBER friendEntryPrefab_)
  Q_PROPERTY(QQuickItem* textNoContent MEMBER textNoContent_)
  Q_PROPERTY(QQuickItem* listBackground MEMBER listBackground_)
  /// The rows go between the first child of this object's parent and this object.
  Q_PROPERTY(QQuickItem* listMarkInsertion MEMBER listMarkInsertion_)

 public:
  enum class ViewMode { FavoriteOpponents, LastOpponents };
  Q_ENUM(ViewMode)

  /// By code point, so capitals come first; those without a name go last.
  static void SortByName(dto::List<dto::FriendsStatsListItemDto>& favorites);

 protected:
  void OnAwake() override {}
  void OnStart() override;

 private:
  template <typename Record>
  void FillOpponentsList(const dto::List<Record>& opponents);
  void OnEntryClick(const dto::FriendsStatsListItemDto& favorite);
  void OnEntryClick(const dto::OpponentDto& opponent);

  ViewMode viewMode_ = ViewMode::FavoriteOpponents;
  QQmlComponent* friendEntryPrefab_ = nullptr;
  SceneObject* textNoContent_ = nullptr;
  SceneObject* listBackground_ = nullptr;
  SceneObject* listMarkInsertion_ = nullptr;
};

}  // namespace tavlin
