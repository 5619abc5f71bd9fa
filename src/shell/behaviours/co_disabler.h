#pragma once

#include <QStringList>

#include <vector>

#include "engine/scene/component.h"

namespace tavlin {

/// Enables or disables all other components on and below its object, or those of some types.
class CoDisabler : public Component {
  Q_OBJECT
  /// A change is applied in the next frame.
  Q_PROPERTY(bool isHierarchyEnabled MEMBER isHierarchyEnabled)
  Q_PROPERTY(FilterMode filterMode MEMBER filterMode_)
  Q_PROPERTY(bool isAlwaysRefreshListInPlay MEMBER isAlwaysRefreshListInPlay_)
  /// Exact class names, without the namespace.
  Q_PROPERTY(QStringList blackListTypeNames MEMBER blackListTypeNames_)
  Q_PROPERTY(QStringList whiteListTypeNames MEMBER whiteListTypeNames_)

 public:
  enum FilterMode { ALL, WHITE_LIST, BLACK_LIST };
  Q_ENUM(FilterMode)

  Q_INVOKABLE void SetHierarchy(bool value);
  Q_INVOKABLE void SetRefreshSwitchList() { toSwitch_.clear(); }

  bool isHierarchyEnabled = true;

 protected:
  void Awake() override { SetHierarchy(isHierarchyEnabled); }
  void Update() override;

 private:
  bool Switches(const Component& component) const;

  FilterMode filterMode_ = ALL;
  bool isAlwaysRefreshListInPlay_ = false;
  QStringList blackListTypeNames_;
  QStringList whiteListTypeNames_;
  bool isLastHierarchyEnabled_ = true;
  std::vector<WeakRef<Component>> toSwitch_;
};

}  // namespace tavlin
