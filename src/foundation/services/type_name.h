#pragma once

#include <QString>

#include <typeinfo>

namespace tavlin {

/// A class's name as it is written in the code, such as "tavlin::SvcPopup", also for an object that
/// a template has made.
QString FullTypeName(const std::type_info& type);
/// The same without namespaces, also in its template arguments: "Event<int, SvcPopup>".
QString SimpleTypeName(const std::type_info& type);

}  // namespace tavlin
