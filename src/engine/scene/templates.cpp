/*
 * Finds templates by resource path, compiles them and builds scene objects from them. The path
 * table is made on the first lookup and kept; `LoadTemplate` compiles on demand and hands out the
 * same component afterwards. Both `Instantiate` overloads end in the one that takes a component,
 * which throws instead of returning null.
 */
#include "engine/scene/templates.h"

#include <malloc.h>

#include <QPixmapCache>
#include <QQmlComponent>

#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/tasks.h"
#include "engine/scene/component_host.h"
#include "engine/scene/qml_files.h"
#include "engine/scene/stage.h"

namespace tavlin {
namespace {

QMap<QString, QUrl> FindTemplates() {
  QMap<QString, QUrl> urls;
  for (const detail::QmlFile& file : detail::QmlFiles()) {
    if (file.template_path.isEmpty()) continue;
    if (urls.contains(file.template_path)) {
      qWarning("Two templates claim %s", qUtf8Printable(file.template_path));
    }
    // Insert replaces, so of two files that claim one path the later in the list wins.
    urls.insert(file.template_path, file.url);
  }
  return urls;
}

const QMap<QString, QUrl>& Urls() {
  static const QMap<QString, QUrl> urls = FindTemplates();
  return urls;
}

/// The QML engine owns them.
struct Compiled : QHash<QString, QPointer<QQmlComponent>> {};

}  // namespace

QQmlComponent* LoadTemplate(const QString& path) {
  if (!Urls().contains(path)) return nullptr;
  QQmlEngine* engine = Stage::Instance().qml();
  // A new path starts as a null pointer here. The QPointer also turns null if the component is
  // deleted, and the next call then compiles it again.
  QPointer<QQmlComponent>& compiled = Global<Compiled>()[path];
  if (!compiled) compiled = new QQmlComponent(engine, Urls()[path], engine);
  return compiled;
}

void UnloadUnusedResources() {
  PostToMainThread([] {
    Stage::Instance().qml()->collectGarbage();
    QPixmapCache::clear();
    // Comes last, to hand back to the system what the two steps before it have freed.
    malloc_trim(0);
  });
}

QStringList TemplatePaths() { return Urls().keys(); }

SceneObject* Instantiate(QQmlComponent* source, SceneObject* parent,
                         const QVariantMap& properties) {
  if (!source) throw Error("No template to instantiate");
  if (!source->isReady()) throw Error(source->errorString());
  Stage& stage = Stage::Instance();
  if (!parent) parent = stage.scene();
  // A component declared inside another QML file has a context, where its ids resolve; without
  // one, the root context serves.
  QQmlContext* context = source->creationContext();

  SceneObject* root = ComponentHost::Instance().BatchCreation([&] {
    QObject* created = source->beginCreate(context ? context : stage.qml()->rootContext());
    if (!created) return static_cast<SceneObject*>(nullptr);
    // Otherwise the QML garbage collector could delete an object that C++ still uses.
    QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
    created->setParent(parent);
    auto* item = qobject_cast<SceneObject*>(created);
    if (item) item->setParentItem(parent);
    // Bindings and `Component.onCompleted` run in `completeCreate`, so parent and properties must
    // be set before it.
    source->setInitialProperties(created, properties);
    source->completeCreate();
    return item;
  });
  if (!root) throw Error("Not an item: " + source->url().toString() + source->errorString());
  return root;
}

SceneObject* Instantiate(const QString& path, SceneObject* parent, const QVariantMap& properties) {
  QQmlComponent* source = LoadTemplate(path);
  if (!source) throw Error("No template at " + path);
  return Instantiate(source, parent, properties);
}

}  // namespace tavlin
