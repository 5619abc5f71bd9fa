#include "engine/core/weak.h"

#include <QSet>

#include <algorithm>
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
    auto objects = std::exchange(to_free, {});
    // Items go first and take their components along: a template's bindings to a component would
    // otherwise run once more, and find it missing.
    std::ranges::stable_partition(objects, [](QObject* it) { return it && it->isQuickItemType(); });
    for (const auto& object : objects) delete object.data();
  }
}

}  // namespace tavlin
