#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

#include "engine/core/weak.h"

namespace tavlin {

class SvcBase;

/// Hands each frame, fixed step, pause and focus change to the singleton services, in the order of
/// their registration. An exception ends the hook of its own service only, and is logged under the
/// service's name, once a second at most for each service.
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
  /// Logs the exception being handled.
  void Report(const SvcBase& service);

  std::vector<WeakRef<SvcBase>> services_;
  QHash<QString, double> reported_at_;
};

}  // namespace tavlin
