#pragma once

#include "engine/scene/component.h"
#include "leagues_shop/leagues/tournament_decorator.h"
#include "shell/images/basic_image_loader.h"

namespace tavlin {

/// The colours and pictures of the leagues screen, for its template to bind to. The template also
/// gives the colours' first values, which stay where a tournament has none of its own.
class TournamentLook : public Component {
  Q_OBJECT
  Q_PROPERTY(bool isCup MEMBER isCup_ NOTIFY changed)
  Q_PROPERTY(int level MEMBER level_ NOTIFY changed)
  Q_PROPERTY(QString namePrefix MEMBER namePrefix_ NOTIFY changed)
  Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
  Q_PROPERTY(QColor frameBorder MEMBER frameBorder_ NOTIFY changed)
  Q_PROPERTY(QColor topBackground MEMBER topBackground_ NOTIFY changed)
  Q_PROPERTY(QColor topInk MEMBER topInk_ NOTIFY changed)
  /// Of the selected tab.
  Q_PROPERTY(QColor activeBackground MEMBER activeBackground_ NOTIFY changed)
  Q_PROPERTY(QColor activeInk MEMBER activeInk_ NOTIFY changed)
  /// Of the titles of the rankings' columns.
  Q_PROPERTY(QColor headerBackground MEMBER headerBackground_ NOTIFY changed)
  Q_PROPERTY(QColor headerInk MEMBER headerInk_ NOTIFY changed)
  Q_PROPERTY(tavlin::BasicImageLoader* cupBackground MEMBER cupBackground_)
  Q_PROPERTY(QList<tavlin::BasicImageLoader*> cupBadges MEMBER cupBadges_)

 public:
  void Apply(const dto::LeagueClientRankingDto& ranking, const TournamentDecorator& tournament);
  QColor topInk() const { return topInk_; }

 signals:
  void changed();

 private:
  void ApplyLeague();
  void ApplyCup(const TournamentDecorator& cup);

  bool isCup_ = false;
  int level_ = 0;
  QString namePrefix_;
  QString name_;
  QColor frameBorder_;
  QColor topBackground_;
  QColor topInk_;
  QColor activeBackground_;
  QColor activeInk_;
  QColor headerBackground_;
  QColor headerInk_;
  BasicImageLoader* cupBackground_ = nullptr;
  QList<BasicImageLoader*> cupBadges_;
};

}  // namespace tavlin
