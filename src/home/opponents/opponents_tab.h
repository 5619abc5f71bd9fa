#pragma once

#include <QHash>
#include <QQmlComponent>

#include "engine/scene/templates.h"
#include "home/opponents/opponent_entry.h"
#include "shell/lists/scrollable_list.h"

namespace tavlin {

/// One of the two lists of the opponents screen with its heading. It has one row for a public id.
class OpponentsTab : public Component {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* opponentPrefab MEMBER opponentPrefab_)
  Q_PROPERTY(QQuickItem* content MEMBER content_)
  Q_PROPERTY(tavlin::ScrollableList* scroller MEMBER scroller_)
  Q_PROPERTY(QQuickItem* emptyHint MEMBER emptyHint_)
  Q_PROPERTY(tavlin::Label* label MEMBER label_)
  Q_PROPERTY(QQuickItem* mark MEMBER mark_)

 public:
  static constexpr int OpponentEntryHeight = 150;

  /// `source` is whatever `OpponentEntry::Init` takes.
  void Add(const QString& publicId, const auto& source) {
    if (publicId.isEmpty() || rows_.contains(publicId)) return;
    auto* row = Instantiate<OpponentEntry>(opponentPrefab_, content_);
    row->Init(source);
    Enter(row);
  }
  /// Null without such a row.
  OpponentEntry* Find(const QString& publicId) const { return rows_.value(publicId); }
  QList<OpponentEntry*> Rows() const { return rows_.values(); }
  /// Closes the gap that the row leaves.
  void Remove(const QString& publicId);

  void SetSelected(bool selected);
  /// Draws the rows that are in view, and their stars as their flags are.
  void Refresh();

  /// The player changed the star of one of the rows.
  Event<QString, bool> FavoriteStatusChanged;

 private:
  void Enter(OpponentEntry* row);

  QQmlComponent* opponentPrefab_ = nullptr;
  SceneObject* content_ = nullptr;
  ScrollableList* scroller_ = nullptr;
  SceneObject* emptyHint_ = nullptr;
  Label* label_ = nullptr;
  SceneObject* mark_ = nullptr;
  QHash<QString, OpponentEntry*> rows_;
};

}  // namespace tavlin
