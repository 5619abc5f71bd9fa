#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

#include "engine/core/weak.h"

namespace tavlin {

class SvcBase;

/// Hands each frame, fixed step, pause and focus change to the singleton services, in the order of
/// their registration.
class SvcServices : public QObject {
 public:
  static SvcServices& Instance();
  SvcServices();

  /// Keeps the service until the process is reset. A pass that is running does not reach it.
  void Register(std::unique_ptr<SvcBase> service);
  void GetTypeNameList(QStringList& names) const;

 private:
  template <typename... Args>
  void Dispatch(void (SvcBase::*hook)(Args...), Args... args);

  std::vector<WeakRef<SvcBase>> services_;
};

}  // namespace tavlin
