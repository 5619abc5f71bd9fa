#pragma once

#include <QColor>
#include <QQmlComponent>

#include "engine/scene/component.h"
#include "protocol/dto/players.h"

namespace tavlin {

class CtrlerPlayerEntryList;

/// Offers one suggested opponent at a time in the games list. It belongs on an object that stays
/// active when `container` is hidden.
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
  void SetPlayerSuggestion(const Suggestion& suggestion);
  void BuildGameEntrySuggestion(const Suggestion& suggestion);
  static void Play(const Suggestion& suggestion);
  void Skip(const Suggestion& suggestion);
  void ClearSuggestionList();

  SceneObject* container_ = nullptr;
  QQmlComponent* rowTemplate_ = nullptr;
  QColor color_;
  CtrlerPlayerEntryList* row_ = nullptr;
};

}  // namespace tavlin
