#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// The bar graph of results against each opponent, which belongs to the profile screens.
class IScoreGraph {
 public:
  virtual ~IScoreGraph() = default;
  virtual void AddScore(int victories, int defeats, const QString& name, const QString& friendCode,
                        const QString& pictureUrl, int level, bool isFake) = 0;
};

/// For working on the graph: put it beside one, and it fills it from a JSON document of the form
/// {"items": [{"playerScore", "opponentScore", "opponentName", "publicId"}]}.
class DebugService : public Component {
  Q_OBJECT
  /// By default the friends' statistics of the player of the setting DEBUG_PLAYER_ID.
  Q_PROPERTY(QString url MEMBER url_)
  /// An `IScoreGraph`.
  Q_PROPERTY(QObject* ctrler MEMBER ctrler_)

 protected:
  void Start() override { StartRoutine(Load()); }

 private:
  Routine Load();

  QString url_;
  QObject* ctrler_ = nullptr;
};

}  // namespace tavlin
