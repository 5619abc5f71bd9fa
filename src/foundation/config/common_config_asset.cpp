/*
 * Keeps configuration values of several types in one hash table, filled from a list, a JSON object
 * or the setters. Reading a text also expands its references to other keys, anew at each read, so
 * a later change of a referenced key shows up in the texts that use it.
 */
#include "foundation/config/common_config_asset.h"

#include <QRegularExpression>

namespace tavlin {

auto CommonConfigAsset::ValueUnion::FromJson(const QJsonValue& json) -> ValueUnion {
  if (json.isString()) return {.stringValue = json.toString()};
  if (json.isBool()) return {.boolValue = json.toBool(), .valueType = ValueTypeEnum::boolValue};
  // Arrays, objects and null end up here. A null gives a null variant, which the typed GetObject
  // reports as nothing.
  if (!json.isDouble()) {
    return {.objectValue = json.toVariant(), .valueType = ValueTypeEnum::objectValue};
  }
  // JSON does not tell 2 from 2.0, so a whole number serves as both.
  const bool whole = json.toInt() == json.toDouble();
  // 2 is stored as the integer 2 and the float 2.0; for 2.5 toInt() falls back to 0, so only the
  // float is meaningful.
  return {.intValue = json.toInt(),
          .floatValue = static_cast<float>(json.toDouble()),
          .valueType = whole ? ValueTypeEnum::intValue : ValueTypeEnum::floatValue};
}

CommonConfigAsset::CommonConfigAsset(const std::vector<KeyValueValueUnion>& unionParameters) {
  for (const auto& [key, value] : unionParameters) {
    // Checked before storing, since SetEntry would silently overwrite the first value.
    if (unionDico_.contains(key)) throw Error(Format("Key: {0} is defined twice", key));
    SetEntry(key, value);
  }
}

CommonConfigAsset::CommonConfigAsset(const QJsonObject& values) {
  for (const QString& key : values.keys()) SetEntry(key, ValueUnion::FromJson(values[key]));
}

void CommonConfigAsset::SetString(const QString& key, const QString& value) {
  SetEntry(key, {.stringValue = value});
}

// Like the other setters, it replaces the whole entry: a text stored earlier under the key is gone
// and GetString then gives an empty one.
void CommonConfigAsset::SetInt(const QString& key, int value) {
  SetEntry(key, {.intValue = value, .valueType = ValueTypeEnum::intValue});
}

void CommonConfigAsset::SetFloat(const QString& key, float value) {
  SetEntry(key, {.floatValue = value, .valueType = ValueTypeEnum::floatValue});
}

void CommonConfigAsset::SetBool(const QString& key, bool value) {
  SetEntry(key, {.boolValue = value, .valueType = ValueTypeEnum::boolValue});
}

void CommonConfigAsset::SetObject(const QString& key, const QVariant& value) {
  SetEntry(key, {.objectValue = value, .valueType = ValueTypeEnum::objectValue});
}

// The reference points into the hash table, so it must not be kept across a call that adds an
// entry.
auto CommonConfigAsset::Entry(const QString& key) const -> const ValueUnion& {
  const auto entry = unionDico_.find(key);
  if (entry == unionDico_.end()) throw KeyNotFoundError(key);
  return *entry;
}

// Replaces each "{KEY}" by that key's own expanded text: with A as "{B}/x" and B as "y", A gives
// "y/x". The list of referrers is passed by value, so it holds only the chain leading to this key,
// and two references to the same key side by side are no cycle.
QString CommonConfigAsset::Expand(const QString& key, QStringList referrers) const {
  static const QRegularExpression kReference(R"(\{([^{}]*)\})");
  if (referrers.contains(key)) throw Error(Format("Key: {0} refers to itself", key));
  referrers << key;

  const QString& authored = Entry(key).stringValue;
  QString text = authored;
  // The matches come from the authored text while the copy is edited, so replacements do not
  // disturb the search. A referenced entry that holds no text, such as a number, inserts nothing.
  for (const QRegularExpressionMatch& match : kReference.globalMatch(authored)) {
    text.replace(match.captured(), Expand(match.captured(1), referrers));
  }
  return text;
}

}  // namespace tavlin
