/*
 * Gathers type declarations while static variables are initialised, then registers them and the
 * embedded QML files in a single pass. A declaration made after that pass is stored but never
 * registered.
 */
#include "engine/scene/qml_type.h"

#include <QSet>

#include <mutex>
#include <vector>

#include "engine/scene/qml_files.h"

namespace tavlin::detail {
namespace {

using Declaration = std::pair<const char*, void (*)(const char*)>;

// Local to the function, so the list exists whichever source file's static initialiser asks for it
// first.
std::vector<Declaration>& Declarations() {
  static std::vector<Declaration> declarations;
  return declarations;
}

void RegisterAll() {
  QSet<QByteArray> names;
  const auto claim = [&names](const QByteArray& name) {
    // A clash only warns; the second registration still goes ahead.
    if (names.contains(name)) qWarning("Two QML types are named %s", name.constData());
    names.insert(name);
  };

  for (const auto& [name, register_type] : Declarations()) {
    claim(name);
    register_type(name);
  }
  for (const QmlFile& file : QmlFiles()) {
    claim(file.name);
    if (file.singleton) {
      qmlRegisterSingletonType(file.url, kQmlModule, 1, 0, file.name);
    } else {
      qmlRegisterType(file.url, kQmlModule, 1, 0, file.name);
    }
  }
}

}  // namespace

bool DeclareQmlType(const char* name, void (*register_type)(const char*)) {
  Declarations().emplace_back(name, register_type);
  // The value merely gives the macros' static constants something to be initialised with.
  return true;
}

void RegisterQmlTypes() {
  static std::once_flag once;
  std::call_once(once, RegisterAll);
}

}  // namespace tavlin::detail
