#pragma once

#include <QString>

#include <typeinfo>

namespace tavlin {

/// A class's name as it is written in the code, such as "tavlin::SvcPopup".
QString FullTypeName(const std::type_info& type);
/// The same without its namespaces.
QString SimpleTypeName(const std::type_info& type);

}  // namespace tavlin
