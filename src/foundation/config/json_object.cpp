/*
 * Parses JSON text into an object and, for authored text, also scans the raw bytes for repeated
 * keys. The scan needs the bytes because a parsed `QJsonObject` holds one value for each key. It
 * has to come after parsing: it pops and reads its stack without checks, relying on balanced
 * brackets.
 */
#include "foundation/config/json_object.h"

#include <QJsonDocument>
#include <QSet>

#include <optional>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/resources.h"

namespace tavlin {
namespace {

/// Only for a text that has been read as JSON: it looks at the structure and at nothing else.
void RefuseRepeatedKeys(const QByteArray& json, const QString& source) {
  // The keys of each object that is open, and nothing for an array.
  std::vector<std::optional<QSet<QByteArray>>> open;
  // Tells a key from a string value: true after an opening brace or a comma in an object, false
  // once the key is read.
  bool key_next = false;
  for (qsizetype at = 0; at < json.size(); ++at) {
    switch (json[at]) {
      case '{':
        open.emplace_back(QSet<QByteArray>());
        key_next = true;
        break;
      case '[':
        open.emplace_back(std::nullopt);
        break;
      case '}':
      case ']':
        open.pop_back();
        break;
      case ',':
        // In {"a":[1,"b"],"a":2} the first comma is in an array, so "b" is no key; the second is
        // in the object again, so the second "a" is caught.
        key_next = open.back().has_value();
        break;
      case '"': {
        qsizetype end = at + 1;
        while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
        if (key_next) {
          const QByteArray key = json.mid(at + 1, end - at - 1);
          if (open.back()->contains(key)) {
            throw FormatError(Format("{0}: \"{1}\" is given twice", source, key));
          }
          open.back()->insert(key);
          key_next = false;
        }
        // Jumps to the closing quote, so brackets and commas inside a string do not count as
        // structure.
        at = end;
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace

QJsonObject ParseJsonObject(const QByteArray& json, const QString& source) {
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(json, &error);
  if (document.isNull()) throw FormatError(Format("{0}: {1}", source, error.errorString()));
  if (!document.isObject()) throw FormatError(source + ": not a JSON object");
  return document.object();
}

QJsonObject ParseAuthoredObject(const QByteArray& json, const QString& source) {
  QJsonObject object = ParseJsonObject(json, source);
  RefuseRepeatedKeys(json, source);
  return object;
}

QJsonObject LoadJsonAsset(const QString& path) {
  const auto json = Resources::Read(path);
  if (!json) throw Error("Missing asset " + path);
  return ParseAuthoredObject(*json, path);
}

}  // namespace tavlin
