/*
 * Answers typed reads from one hash and reports changes to the subclass through `Changed`, which
 * is called after the hash has been altered.
 */
#include "platform/storage/key_value_store.h"

namespace tavlin {
namespace {

template <typename T>
T Read(const QHash<QString, BasicKeyValueStore::Value>& values, const QString& key,
       const T& fallback) {
  const auto found = values.constFind(key);
  // `get_if` is null for another type: an int 3 read as a float gives the fallback, not 3.0.
  const T* value = found == values.cend() ? nullptr : std::get_if<T>(&*found);
  return value ? *value : fallback;
}

}  // namespace

QString BasicKeyValueStore::GetString(const QString& key, const QString& fallback) const {
  return Read(values_, key, fallback);
}

int BasicKeyValueStore::GetInt(const QString& key, int fallback) const {
  return Read(values_, key, fallback);
}

float BasicKeyValueStore::GetFloat(const QString& key, float fallback) const {
  return Read(values_, key, fallback);
}

void BasicKeyValueStore::DeleteKey(const QString& key) {
  if (values_.remove(key)) Changed();
}

void BasicKeyValueStore::DeleteAll() {
  values_.clear();
  Changed();
}

void BasicKeyValueStore::Set(const QString& key, const Value& value) {
  // An equal value causes no flush. The type counts too: 1.0f over an int 1 is a change.
  if (values_.contains(key) && values_[key] == value) return;
  values_[key] = value;
  Changed();
}

}  // namespace tavlin
