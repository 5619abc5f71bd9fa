#pragma once

#include <functional>
#include <vector>

#include "foundation/services/svc.h"

namespace tavlin {

/// Turns the back key into calls of the topmost of its named layers of actions. An action is known
/// by its owner, who removes it again.
class SvcBackButton : public Svc<SvcBackButton> {
 public:
  /// The popups' layer, which stays on top as the popups stay above everything else.
  static constexpr auto POPUP_LAYER = "PopUps";

  /// Such a layer stays, also without actions, until `RemoveLayer`.
  void AddLayer(const QString& name);
  void RemoveLayer(const QString& name);

  /// A layer that does not exist is put on top, and goes again with its last action.
  void AddActionToLayer(const QObject* owner, std::function<void()> action,
                        const QString& layerName);
  void RemoveActionFromLayer(const QObject* owner, const QString& layerName);

  /// Runs every action of the top layer, the oldest first.
  void Fire();
  /// The key is ignored until this switches it on.
  void SetActive(bool active);

  void OnUpdate() override;

 private:
  struct BackAction {
    QPointer<const QObject> owner;
    std::function<void()> run;
  };
  struct BackButtonEventLayer {
    QString Name;
    std::vector<BackAction> Actions;
  };

  std::vector<BackButtonEventLayer>::iterator Find(const QString& name);
  /// On top, or under the popups' layer.
  void Insert(BackButtonEventLayer layer);

  std::vector<BackButtonEventLayer> layers_;
  bool active_ = false;
};

}  // namespace tavlin
