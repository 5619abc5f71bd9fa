#pragma once

#include <QQmlComponent>

#include "home/games_list/pass_and_play_numbers.h"
#include "home/games_list/pull_to_refresh.h"
#include "home/games_list/unread_chat_counts.h"
#include "protocol/dto/game_list.h"

namespace tavlin {

class CtrlerPlayerEntryList;
class GameRowSlot;

/// The games tab of the home screen: the running games in three groups, under the button for a
/// new one. Each group is a column to which the rows are added.
class CtrlerPartyPanel : public Component {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* gameRow MEMBER gameRow_)
  Q_PROPERTY(double rowHeight MEMBER rowHeight_)
  Q_PROPERTY(QQuickItem* yourTurnContainer MEMBER yourTurnContainer_)
  Q_PROPERTY(QQuickItem* theirTurnContainer MEMBER theirTurnContainer_)
  Q_PROPERTY(QQuickItem* sameDeviceContainer MEMBER sameDeviceContainer_)
  Q_PROPERTY(QColor yourTurnColor MEMBER yourTurnColor_)
  Q_PROPERTY(QColor theirTurnColor MEMBER theirTurnColor_)
  Q_PROPERTY(QColor sameDeviceColor MEMBER sameDeviceColor_)
  /// One of these two is shown once a list has arrived.
  Q_PROPERTY(QQuickItem* emptyHint MEMBER emptyHint_)
  Q_PROPERTY(QQuickItem* swipeHint MEMBER swipeHint_)
  /// The columns to lay out after a change, from the inside out.
  Q_PROPERTY(QList<QQuickItem*> layoutRoots MEMBER layoutRoots_)
  Q_PROPERTY(tavlin::KesScrollRect* scroll MEMBER scroll_)
  Q_PROPERTY(tavlin::PullToRefresh* pullToRefresh MEMBER pullToRefresh_)
  Q_PROPERTY(QQuickItem* separator MEMBER separator_)
  /// Holds a second set of new-game buttons, which stays in view while the list scrolls.
  Q_PROPERTY(QQuickItem* staticNewGameContainer MEMBER staticNewGameContainer_)
  Q_PROPERTY(QList<QQuickItem*> newGameButtons MEMBER newGameButtons_)
  /// Each with a `CtrlerButtonNewGameSpecialBet`.
  Q_PROPERTY(QList<QQuickItem*> specialBetButtons MEMBER specialBetButtons_)

 public:
  enum class MoveKind { YourMove, TheirMove };
  using Game = dto::Ref<dto::ListGameItemDto>;

  /// Games against the computer come last, or are left out.
  static std::vector<Game> SortGames(const dto::List<dto::ListGameItemDto>& games,
                                     bool includeRemoteAiGames);

  void SetGameList(const dto::ListGameResponseDto& list);
  /// For news of `num` messages in a room: the row shows the server's new count, or, when the
  /// server cannot be asked, `num` more.
  void AddToBadge(const QString& roomId, int num);

  Q_INVOKABLE void HandleNewGameClick();
  Q_INVOKABLE void OnScrollRectContentPosition();

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override { ShowRowsInView(); }
  void OnDisable() override;
  void OnDestroy() override { passAndPlayNumbers_.Save(); }

  void OnGameListChanges();
  void BuildGameEntry(const Game& game, MoveKind kind, const dto::ListGameResponseDto& list);
  CtrlerPlayerEntryList* BuildRow(GameRowSlot& slot, MoveKind kind);
  void RemovePartyEntry(GameRowSlot* slot);
  void RefreshGameListUI();
  void ShowRowsInView();
  /// Rows of rooms left out of `counts` keep theirs.
  void ApplyChatCounts(const UnreadChatCounts::CountsByRoom& counts);
  GameRowSlot* RowOfRoom(const QString& roomId) const;

  static void Refresh();
  static void HandlePlayClick(MoveKind kind, const dto::ListGameItemDto& game);
  void HandleRemindClick(qint64 gameId);
  void OnBetChanged();

  QQmlComponent* gameRow_ = nullptr;
  double rowHeight_ = 0;
  SceneObject* yourTurnContainer_ = nullptr;
  SceneObject* theirTurnContainer_ = nullptr;
  SceneObject* sameDeviceContainer_ = nullptr;
  QColor yourTurnColor_;
  QColor theirTurnColor_;
  QColor sameDeviceColor_;
  SceneObject* emptyHint_ = nullptr;
  SceneObject* swipeHint_ = nullptr;
  QList<SceneObject*> layoutRoots_;
  KesScrollRect* scroll_ = nullptr;
  PullToRefresh* pullToRefresh_ = nullptr;
  SceneObject* separator_ = nullptr;
  SceneObject* staticNewGameContainer_ = nullptr;
  QList<SceneObject*> newGameButtons_;
  QList<SceneObject*> specialBetButtons_;

  std::vector<GameRowSlot*> slots_;
  PassAndPlayNumbers passAndPlayNumbers_;
  UnreadChatCounts chatCounts_;
};

}  // namespace tavlin
