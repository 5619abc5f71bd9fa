#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <vector>

namespace tavlin::detail {

/// An embedded QML file, and what it says of itself.
struct QmlFile {
  QUrl url;
  /// Its base name, the name that other files give it.
  QByteArray name;
  bool singleton = false;
  /// The path by which code instantiates it, from its "// Template: " line; empty for none.
  QString template_path;
};

/// Every embedded QML file. They are read once, on the first call.
const std::vector<QmlFile>& QmlFiles();

}  // namespace tavlin::detail
