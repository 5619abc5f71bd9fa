#pragma once

#include <QQmlEngine>

namespace tavlin::detail {

/// The QML module that holds every component and every QML file of the client.
inline constexpr char kQmlModule[] = "Tavlin";

bool DeclareQmlType(const char* name, void (*register_type)(const char* name));

/// Registers the declared types, and each embedded QML file under its base name. Runs once.
void RegisterQmlTypes();

template <typename T>
void RegisterCreatable(const char* name) {
  qmlRegisterType<T>(kQmlModule, 1, 0, name);
}

template <typename T>
void RegisterAbstract(const char* name) {
  qmlRegisterUncreatableType<T>(kQmlModule, 1, 0, name, "It is abstract");
}

}  // namespace tavlin::detail

/// In a class's source file, inside its namespace: lets templates name it after `import Tavlin`.
/// Unlike QML_ELEMENT this needs no generated file that includes every header of a layer.
#define TAVLIN_QML_TYPE(Type) TAVLIN_QML_TYPE_AS(Type, #Type)

#define TAVLIN_QML_TYPE_AS(Type, name)                   \
  [[maybe_unused]] static const bool k##Type##Declared = \
      ::tavlin::detail::DeclareQmlType(name, ::tavlin::detail::RegisterCreatable<Type>);

/// For a class that templates only refer to: as a property's type, or for its enumerations.
#define TAVLIN_QML_ABSTRACT_TYPE(Type)                   \
  [[maybe_unused]] static const bool k##Type##Declared = \
      ::tavlin::detail::DeclareQmlType(#Type, ::tavlin::detail::RegisterAbstract<Type>);
