#include "engine/core/weak.h"

#include <QSet>

#include <vector>

namespace tavlin {
namespace {

// Per thread, so that a worker may ask about its own objects without a lock.
thread_local QSet<const QObject*> dead;
thread_local std::vector<QPointer<QObject>> to_free;

}  // namespace

bool IsAlive(const QObject* object) { return object && !dead.contains(object); }

void MarkDead(QObject* object) {
  if (!IsAlive(object)) return;
  dead.insert(object);
  to_free.emplace_back(object);
  // Its owner may delete it first, and the address may then be given to a new object.
  QObject::connect(object, &QObject::destroyed, [object] { dead.remove(object); });
}

void FreeDeadObjects() {
  while (!to_free.empty()) {
    for (const auto& object : std::exchange(to_free, {})) delete object.data();
  }
}

}  // namespace tavlin
