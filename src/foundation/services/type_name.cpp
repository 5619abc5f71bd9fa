#include "foundation/services/type_name.h"

#include <cxxabi.h>

#include <QRegularExpression>

#include <cstdlib>
#include <memory>

namespace tavlin {

QString FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const QString name = QString::fromUtf8(demangled ? demangled.get() : type.name());
  // An object made by a template is of a subclass that the QML engine wraps around the class.
  static const QRegularExpression kQmlWrapper(R"(^QQmlPrivate::QQmlElement<(.*)>$)");
  const QRegularExpressionMatch wrapped = kQmlWrapper.match(name);
  return wrapped.hasMatch() ? wrapped.captured(1) : name;
}

QString SimpleTypeName(const std::type_info& type) {
  static const QRegularExpression kQualifier(R"((\w+|\(anonymous namespace\))::)");
  return FullTypeName(type).remove(kQualifier);
}

}  // namespace tavlin
