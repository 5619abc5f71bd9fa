#pragma once

#include <QObject>

#include <functional>
#include <vector>

#include "engine/core/weak.h"

class QQuickItem;

namespace tavlin {

class Component;

/// Runs the hooks of all components. Internal to the engine.
class ComponentHost : public QObject {
 public:
  ComponentHost();
  static ComponentHost& Instance();

  /// Takes up a component that has just been put into its object.
  void Attach(Component* component);
  /// Brings its hooks up to date with its own flag and its object's.
  void Refresh(Component* component);
  /// Runs its last hooks and makes it dead.
  void End(Component* component);
  void Unlist(Component* component);

  /// Holds hooks back while `change` leaves the tree half updated, and runs them afterwards.
  void Batch(const std::function<void()>& change);
  /// The same for a template being built: its components then wake children first.
  QQuickItem* BatchCreation(const std::function<QQuickItem*()>& create);

 private:
  using Components = std::vector<WeakRef<Component>>;

  void RefreshSoon(Component* component);
  void RefreshAll(const Components& components);
  Components Collect(const std::function<void()>& change);
  void StartNewcomers();
  /// Between frames the rest is decided already, so a start that waits for the next frame wakes it.
  static void Queue(Components& waiting, Component* component);
  void RunHook(void (Component::*hook)());
  void Compact();

  /// The running components in the order in which they were enabled; null where one has left.
  std::vector<Component*> running_;
  bool has_gaps_ = false;
  Components to_start_;
  Components held_back_;
  int batch_depth_ = 0;
};

}  // namespace tavlin
