#include "foundation/config/json_object.h"

#include <QJsonDocument>

#include "engine/core/format.h"
#include "engine/core/resources.h"

namespace tavlin {

QJsonObject ParseJsonObject(const QByteArray& json, const QString& source) {
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(json, &error);
  if (document.isNull()) throw FormatError(Format("{0}: {1}", source, error.errorString()));
  if (!document.isObject()) throw FormatError(source + ": not a JSON object");
  return document.object();
}

QJsonObject LoadJsonAsset(const QString& path) {
  const auto json = Resources::Read(path);
  if (!json) throw Error("Missing asset " + path);
  return ParseJsonObject(*json, path);
}

}  // namespace tavlin
