#pragma once

#include <QQmlComponent>

#include "engine/animation/animator.h"
#include "engine/ui/scroll_rect.h"
#include "leagues_shop/leagues/tournament_decorator.h"
#include "leagues_shop/ranking/player_instance.h"

namespace tavlin {

/// One ranking of the leagues screen; see `RankingTable`. While the player's row is below the view
/// a copy of it is pinned to the bottom, and a click on that scrolls to the row.
class RankingList : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::ScrollRect* scroll MEMBER scroll_)
  Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate_)
  Q_PROPERTY(QQmlComponent* headerSeparatorTemplate MEMBER headerSeparatorTemplate_)
  Q_PROPERTY(QQmlComponent* zoneSeparatorTemplate MEMBER zoneSeparatorTemplate_)
  Q_PROPERTY(QString promoteKey MEMBER promoteKey_)
  Q_PROPERTY(QString maintienKey MEMBER maintienKey_)
  Q_PROPERTY(QString relegateKey MEMBER relegateKey_)
  /// Shows below the last row.
  Q_PROPERTY(QQuickItem* bottomImage MEMBER bottomImage_)
  Q_PROPERTY(QQuickItem* selfItemOverlay MEMBER selfItemOverlay_)
  /// Its trigger "ScrollToMe" moves `lerpValue` from 0 to 1 and then calls `OnEndAnimation`.
  Q_PROPERTY(tavlin::Animator* animator MEMBER animator_)
  Q_PROPERTY(double lerpValue MEMBER lerpValue_)

 public:
  /// The ranking must have rules.
  void FillPool(const dto::LeagueClientRankingDto& ranking, const TournamentDecorator& tournament,
                const QString& ownPublicId);
  void FillTopScores(const dto::LeagueClientRankingDto& ranking,
                     const TournamentDecorator& tournament, const QString& ownPublicId);

  /// Back to the top.
  void ResetScroller();
  Q_INVOKABLE void ScrollToMe();
  Q_INVOKABLE void OnEndAnimation() { updateRankingScrollRect_ = {}; }

 private:
  using Row = Leagues_MainView_PlayerInstance;
  struct Colors {
    QColor text;
    QColor background;
  };

  void Update() override;
  void LateUpdate() override;

  void Prepare(const dto::LeagueClientRankingDto& ranking, const TournamentDecorator& tournament,
               const QString& ownPublicId);
  /// Returns the colour of the dividers in that zone.
  QColor AddSeparator(dto::LeagueZoneDto zone, int level);
  void AddRow(const dto::LeagueClientPlayerRankDto& player, const std::optional<QColor>& divider);
  void Fill(Row& row, const dto::LeagueClientPlayerRankDto& player,
            const std::optional<QColor>& divider) const;
  void PinSelfItem(const dto::LeagueClientPlayerRankDto& player,
                   const std::optional<QColor>& divider);

  ScrollRect* scroll_ = nullptr;
  QQmlComponent* rowTemplate_ = nullptr;
  QQmlComponent* headerSeparatorTemplate_ = nullptr;
  QQmlComponent* zoneSeparatorTemplate_ = nullptr;
  QString promoteKey_;
  QString maintienKey_;
  QString relegateKey_;
  SceneObject* bottomImage_ = nullptr;
  SceneObject* selfItemOverlay_ = nullptr;
  Animator* animator_ = nullptr;
  double lerpValue_ = 0;

  bool isCup_ = false;
  QString ownPublicId_;
  Colors list_;
  Colors me_;
  bool hasRows_ = false;
  Row* selfItem_ = nullptr;
  bool resetScroller_ = false;
  std::function<void()> updateRankingScrollRect_;
};

}  // namespace tavlin
