/*
 * Keeps a stack of named layers, each a list of actions with their owners, and runs the last layer
 * when the back key is pressed. New layers go through Insert, which keeps the popups' layer at the
 * end. OnUpdate reads the key while the service is active and hands over to Fire, which first
 * drops dead owners and the layers this empties.
 */
#include "shell/blocking/svc_back_button.h"

#include "engine/input/pointer.h"

namespace tavlin {

void SvcBackButton::AddLayer(const QString& name) {
  if (Find(name) != layers_.end()) {
    return Log::Warning("SvcBackButton : Layer '{0}' already exists => can't create.", name);
  }
  // The empty action belongs to the service itself, so it outlives the others and keeps the layer
  // from being erased as empty. While such a layer is on top, the key does nothing rather than
  // reach the layer below.
  Insert({name, {{this, [] {}}}});
  Log::Info("SvcBackButton : Layer '{0}' created.", name);
}

void SvcBackButton::RemoveLayer(const QString& name) {
  const auto layer = Find(name);
  if (layer == layers_.end()) {
    return Log::Warning("SvcBackButton : Layer '{0}' not found => Can't remove.", name);
  }
  layers_.erase(layer);
  Log::Info("SvcBackButton : Layer '{0}' removed.", name);
}

void SvcBackButton::AddActionToLayer(const QObject* owner, std::function<void()> action,
                                     const QString& layerName) {
  if (const auto layer = Find(layerName); layer != layers_.end()) {
    // An existing layer keeps its place in the stack; only the action goes to the end.
    layer->Actions.push_back({owner, std::move(action)});
    return Log::Info("SvcBackButton : Action added to layer '{0}'.", layerName);
  }
  Insert({layerName, {{owner, std::move(action)}}});
  Log::Info("SvcBackButton : Action added to layer '{0}'. Layer didn't exist => created.",
            layerName);
}

void SvcBackButton::RemoveActionFromLayer(const QObject* owner, const QString& layerName) {
  const auto layer = Find(layerName);
  if (layer == layers_.end()) return;

  auto& actions = layer->Actions;
  // Searches from the back, so an owner with several actions in the layer loses the newest one.
  const auto last =
      std::find_if(actions.rbegin(), actions.rend(),
                   [owner](const BackAction& action) { return action.owner == owner; });
  // The base of a reverse iterator is one past its element. For owners A, B, A, the hit for A at
  // index 2 has base 3, and the step back erases index 2.
  if (last != actions.rend()) actions.erase(std::prev(last.base()));
  Log::Info("SvcBackButton : Action removed from layer '{0}'.", layerName);
  if (!actions.empty()) return;
  layers_.erase(layer);
  Log::Info("SvcBackButton : No more action in layer '{0}' => deleted.", layerName);
}

void SvcBackButton::Fire() {
  // An owner that died without taking its action along must not swallow the key.
  for (BackButtonEventLayer& layer : layers_) {
    std::erase_if(layer.Actions, [](const BackAction& action) { return !IsAlive(action.owner); });
  }
  // Must follow the loop above, or a layer that has just lost its last action could still be taken
  // as the top one.
  std::erase_if(layers_, [](const BackButtonEventLayer& layer) { return layer.Actions.empty(); });
  if (layers_.empty()) return Log::Info("No layer to fire");

  // A copy, because an action may add or remove actions and layers while the loop runs, which
  // would invalidate references into the list.
  const BackButtonEventLayer top = layers_.back();
  Log::Info("SvcBackButton : Layer '{0}' fired - {1} action(s) called", top.Name,
            top.Actions.size());
  for (const BackAction& action : top.Actions) {
    // Checked again, as an earlier action may have destroyed this owner.
    if (IsAlive(action.owner)) action.run();
  }
}

void SvcBackButton::SetActive(bool active) {
  Log::Info("SvcBackButton : Set active {0}", active);
  active_ = active;
}

void SvcBackButton::OnUpdate() {
  if (active_ && Input::BackPressed()) Fire();
}

void SvcBackButton::Insert(BackButtonEventLayer layer) {
  // With the layers Game and PopUps, a new Menu goes between them. Without a popups' layer, Find
  // returns the end and the new one goes on top.
  const auto popups = layer.Name == POPUP_LAYER ? layers_.end() : Find(POPUP_LAYER);
  layers_.insert(popups, std::move(layer));
}

auto SvcBackButton::Find(const QString& name) -> std::vector<BackButtonEventLayer>::iterator {
  return std::ranges::find(layers_, name, &BackButtonEventLayer::Name);
}

}  // namespace tavlin
