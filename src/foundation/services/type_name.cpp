#include "foundation/services/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tavlin {

QString FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return QString::fromUtf8(name ? name.get() : type.name());
}

QString SimpleTypeName(const std::type_info& type) { return FullTypeName(type).section("::", -1); }

}  // namespace tavlin
