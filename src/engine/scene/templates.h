#pragma once

#include <QVariantMap>

#include "engine/scene/scene_object.h"

class QQmlComponent;

namespace tavlin {

/// A template is a QML file that names its resource path in a line of its own:
///
///     // Template: prefabs/views/Home
///
/// Null when no file does. Each is compiled once.
QQmlComponent* LoadTemplate(const QString& path);

/// The resource paths of all templates.
QStringList TemplatePaths();

/// Builds a template as the last child of `parent`, or at the top of the scene. Its components are
/// awake on return if it is active. `properties` are set on its root first. A `QQmlComponent*`
/// field, filled in QML by `Component { … }`, is a template too. Throws `Error` when it is missing
/// or broken.
SceneObject* Instantiate(QQmlComponent* source, SceneObject* parent = nullptr,
                         const QVariantMap& properties = {});
SceneObject* Instantiate(const QString& path, SceneObject* parent = nullptr,
                         const QVariantMap& properties = {});

/// Gives back the memory that destroyed objects have left behind, once they are freed. It takes a
/// few milliseconds: for a change of screen.
void UnloadUnusedResources();

/// Builds a template and returns the first `T` in it.
template <typename T>
T* Instantiate(const auto& source, SceneObject* parent = nullptr,
               const QVariantMap& properties = {}) {
  return GetComponentInChildren<T>(Instantiate(source, parent, properties),
                                   Search::kIncludeInactive);
}

}  // namespace tavlin
