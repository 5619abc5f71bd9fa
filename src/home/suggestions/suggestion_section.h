#pragma once

#include <QColor>
#include <QQmlComponent>

#include "engine/scene/component.h"
#include "protocol/dto/players.h"

namespace tavlin {

class CtrlerPlayerEntryList;

/// Offers one suggested opponent at a time in the games list, never one with a game in the list
/// already. It belongs on an object that stays active when `container` is hidden.
class SuggestionSection : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* container MEMBER container_)
  /// With a `CtrlerPlayerEntryList` and a `RemoveWithAnim` on its root.
  Q_PROPERTY(QQmlComponent* row MEMBER rowTemplate_)
  Q_PROPERTY(QColor color MEMBER color_)

 private:
  using Suggestion = dto::Ref<dto::PlayerSuggestionDto>;

  void Start() override;
  void OnSuggestedGamesChanges();
  /// Replaces a shown suggestion whose player the list now holds.
  void OnGameListChanges();
  static bool IsListed(const Suggestion& suggestion);
  /// The first after `current` whose player has no game in the list; those before it are dropped.
  static Suggestion NextSuggestion(const Suggestion& current);
  void SetPlayerSuggestion(const Suggestion& suggestion);
  void BuildGameEntrySuggestion(const Suggestion& suggestion);
  static void Play(const Suggestion& suggestion);
  void Skip(const Suggestion& suggestion);
  void ClearSuggestionList();

  SceneObject* container_ = nullptr;
  QQmlComponent* rowTemplate_ = nullptr;
  QColor color_;
  CtrlerPlayerEntryList* row_ = nullptr;
  Suggestion shown_;
};

}  // namespace tavlin
