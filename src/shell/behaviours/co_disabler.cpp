/*
 * Applies one switch value to a list of components, which is gathered from the object's children
 * once and then reused until it is cleared or a refresh is asked for on each call. Update compares
 * the property with the last applied value and catches direct writes to it.
 */
#include "shell/behaviours/co_disabler.h"

namespace tavlin {

TAVLIN_QML_TYPE(CoDisabler)

void CoDisabler::SetHierarchy(bool value) {
  if (!enabled()) return;
  // Both change together, or Update would apply the same value again.
  isHierarchyEnabled = isLastHierarchyEnabled_ = value;
  if (toSwitch_.empty() || isAlwaysRefreshListInPlay_) {
    toSwitch_.clear();
    for (auto* component : GetComponentsInChildren<Component>(object(), Search::kIncludeInactive)) {
      if (Switches(*component)) toSwitch_.emplace_back(component);
    }
  }
  for (const auto& component : toSwitch_) {
    if (component) component->SetEnabled(value);
  }
}

void CoDisabler::Update() {
  if (isHierarchyEnabled != isLastHierarchyEnabled_) SetHierarchy(isHierarchyEnabled);
}

bool CoDisabler::Switches(const Component& component) const {
  // Once disabled itself, it could never switch the others back on.
  if (&component == this) return false;
  // Reduces the class name to what the lists hold: `tavlin::Foo_QML_7` becomes `Foo`.
  const QString type =
      QString(component.metaObject()->className()).section("::", -1).section("_QML", 0, 0);
  if (filterMode_ == WHITE_LIST) return whiteListTypeNames_.contains(type);
  return filterMode_ == ALL || !blackListTypeNames_.contains(type);
}

}  // namespace tavlin

#include "moc_co_disabler.cpp"
