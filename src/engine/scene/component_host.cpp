/*
 * Runs component hooks from frame phases and from changes in visibility, window and the enabled
 * flag. Such changes lead to `Refresh`, which compares the wanted state with the current one and
 * calls the hooks for the difference. Running components sit in `running_`, `held_back_` collects
 * those whose refresh must wait, and `to_start_` those that may still need `Start`. Hooks can
 * change these lists, so they are taken out whole or walked by index.
 */
#include "engine/scene/component_host.h"

#include <QQuickWindow>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace tavlin {
namespace {

void AppendChildrenFirst(SceneObject* object, std::vector<WeakRef<Component>>& components) {
  for (SceneObject* child : object->childItems()) AppendChildrenFirst(child, components);
  for (QObject* part : object->children()) {
    if (auto* component = qobject_cast<Component*>(part)) components.emplace_back(component);
  }
}

}  // namespace

ComponentHost::ComponentHost() {
  FrameLoop& loop = FrameLoop::Instance();
  loop.EveryFrame(Phase::kStart, this, [this] {
    // The order matters: refreshing may add newcomers and leave gaps, and the gaps are closed
    // before this frame's hook loops walk the list.
    RefreshAll(std::exchange(held_back_, {}));
    Compact();
    StartNewcomers();
  });
  loop.EveryFrame(Phase::kFixedUpdate, this, [this] { RunHook(&Component::FixedUpdate); });
  loop.EveryFrame(Phase::kUpdate, this, [this] { RunHook(&Component::Update); });
  loop.EveryFrame(Phase::kLateUpdate, this, [this] {
    StartNewcomers();
    RunHook(&Component::LateUpdate);
  });
  // What became ready after the frame's last starts gets the next frame.
  loop.OnRestDecision.Add(this, [this, &loop] {
    if (!to_start_.empty() || !held_back_.empty()) loop.Wake();
  });
  loop.OnPause.Add(this, [this](bool paused) {
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
      if (running_[i]) Log::Guarded([&] { running_[i]->OnApplicationPause(paused); });
    }
  });
}

ComponentHost& ComponentHost::Instance() { return Global<ComponentHost>(); }

void ComponentHost::Attach(Component* component) {
  SceneObject* object = component->object();
  if (!object) {
    qWarning("%s must be declared inside an item", component->metaObject()->className());
    return;
  }
  component->attached_ = true;

  const auto on_activity = [this, component] { RefreshSoon(component); };
  connect(object, &QQuickItem::visibleChanged, component, on_activity);
  connect(object, &QQuickItem::windowChanged, component, [=](const QQuickWindow* window) {
    if (window) on_activity();
  });
  const auto on_size = [component] {
    if (component->IsActiveAndEnabled()) Log::Guarded([&] { component->OnSizeChanged(); });
  };
  connect(object, &QQuickItem::widthChanged, component, on_size);
  connect(object, &QQuickItem::heightChanged, component, on_size);

  // One that QML is still building (in a repeater, say) waits at least for the next frame.
  if (qmlContext(component)) {
    Queue(held_back_, component);
  } else {
    Refresh(component);
  }
}

void ComponentHost::Refresh(Component* component) {
  // Evaluated anew at each use, as a hook run in between may deactivate or end the component.
  const auto active = [component] { return !component->ended_ && IsActive(component->object()); };
  if (!component->attached_) return;

  const bool was_active = std::exchange(component->object_active_, active());
  if (was_active && !active() && component->has_routines_) StopRoutines(component);
  // Marked before the call, so that a `Refresh` from inside `Awake` does not run it again. If that
  // one already enabled the component, the comparison below ends this one.
  if (active() && !std::exchange(component->awake_, true)) {
    Log::Guarded([&] { component->Awake(); });
  }

  const bool should_run = active() && component->enabled_;
  if (should_run == component->IsActiveAndEnabled()) return;
  if (should_run) {
    // The slot is taken before `OnEnable` and given up before `OnDisable`, so `IsActiveAndEnabled`
    // already shows the new state in both.
    component->slot_ = static_cast<int>(running_.size());
    running_.push_back(component);
    if (!component->started_) Queue(to_start_, component);
    Log::Guarded([&] { component->OnEnable(); });
  } else {
    Unlist(component);
    Log::Guarded([&] { component->OnDisable(); });
  }
}

void ComponentHost::End(Component* component) {
  if (std::exchange(component->ended_, true)) return;
  // With `ended_` set the component counts as inactive, so this stops its routines and runs
  // `OnDisable` ahead of `OnDestroy`.
  Refresh(component);
  if (component->awake_) Log::Guarded([&] { component->OnDestroy(); });
  MarkDead(component);
}

void ComponentHost::Unlist(Component* component) {
  // Leaves a gap instead of erasing, because a hook loop may be walking the list and other slots
  // must keep their numbers.
  running_[std::exchange(component->slot_, -1)] = nullptr;
  has_gaps_ = true;
}

void ComponentHost::Batch(const std::function<void()>& change) { RefreshAll(Collect(change)); }

QQuickItem* ComponentHost::BatchCreation(const std::function<QQuickItem*()>& create) {
  QQuickItem* root = nullptr;
  const Components touched = Collect([&] { root = create(); });
  Components in_order;
  if (root) AppendChildrenFirst(root, in_order);
  RefreshAll(in_order);
  // Reaches what the creation touched outside the new tree. A component whose state is already up
  // to date gets no second hook.
  RefreshAll(touched);
  return root;
}

void ComponentHost::RefreshSoon(Component* component) {
  if (batch_depth_ > 0) {
    held_back_.emplace_back(component);
  } else if (IsAlive(component)) {
    Refresh(component);
  }
}

void ComponentHost::RefreshAll(const Components& components) {
  for (const auto& component : components) {
    if (component) Refresh(component);
  }
}

ComponentHost::Components ComponentHost::Collect(const std::function<void()>& change) {
  // Lets batches nest: if the outer one holds A and the inner one touches B, this returns B alone
  // and leaves A held back.
  Components earlier = std::exchange(held_back_, {});
  ++batch_depth_;
  change();
  --batch_depth_;
  return std::exchange(held_back_, std::move(earlier));
}

void ComponentHost::StartNewcomers() {
  while (!to_start_.empty()) {
    for (const auto& component : std::exchange(to_start_, {})) {
      // One disabled before its turn is dropped and queued again when next enabled; one queued
      // twice starts once.
      if (component && component->IsActiveAndEnabled() &&
          !std::exchange(component->started_, true)) {
        Log::Guarded([&] { component->Start(); });
      }
    }
  }
}

void ComponentHost::Queue(Components& waiting, Component* component) {
  waiting.emplace_back(component);
  if (!FrameLoop::Instance().in_frame()) FrameLoop::Instance().Wake();
}

void ComponentHost::RunHook(void (Component::*hook)()) {
  // The count is fixed beforehand, so a component enabled by a hook is not reached in this pass.
  for (size_t i = 0, count = running_.size(); i < count; ++i) {
    Component* component = running_[i];
    if (component && component->started_) Log::Guarded([&] { (component->*hook)(); });
  }
}

void ComponentHost::Compact() {
  if (!std::exchange(has_gaps_, false)) return;
  std::erase(running_, nullptr);
  // {A, gap, C} has become {A, C}, so the slot of C goes from 2 to 1.
  for (int slot = 0; Component * component : running_) component->slot_ = slot++;
}

}  // namespace tavlin
