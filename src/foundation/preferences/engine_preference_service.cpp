#include "foundation/preferences/engine_preference_service.h"

#include "engine/core/format.h"
#include "engine/core/wiring.h"
#include "foundation/utils/text_codec.h"
#include "platform/storage/key_value_store.h"

namespace tavlin {
namespace {

// The store tells an entry's type only by the fallbacks that it gives for the other types.
bool IsInt(const IKeyValueStore& store, const QString& key) {
  return store.GetInt(key, 0) == store.GetInt(key, 1);
}

bool IsFloat(const IKeyValueStore& store, const QString& key) {
  return store.GetFloat(key, 0) == store.GetFloat(key, 1);
}

bool IsOfAnotherType(const IKeyValueStore& store, const QString& key) {
  return store.HasKey(key) && store.GetString(key, "-") == "-";
}

/// Copies an entry as it is, whatever its type.
void Copy(IKeyValueStore& store, const QString& from, const QString& to) {
  if (IsInt(store, from)) return store.SetInt(to, store.GetInt(from));
  if (IsFloat(store, from)) return store.SetFloat(to, store.GetFloat(from));
  store.SetString(to, store.GetString(from));
}

}  // namespace

void EnginePreferenceService::SaveValue(const QString& key, const QString& value) {
  auto& store = Wiring::Get<IKeyValueStore>();
  store.SetString(key, value);
  store.Flush();
}

void EnginePreferenceService::SaveValue(const QString& key, const QByteArray& value) {
  SaveValue(key, QString::fromLatin1(value.toBase64()));
}

std::optional<QString> EnginePreferenceService::LoadValueFor(const QString& key,
                                                             const QString& callerKey) const {
  const auto& store = Wiring::Get<IKeyValueStore>();
  QString text = store.GetString(key);
  if (!text.isEmpty()) return text;
  if (IsOfAnotherType(store, key)) SetAsideDamaged(key, callerKey);
  return std::nullopt;
}

std::optional<QByteArray> EnginePreferenceService::LoadBinaryValue(const QString& key) const {
  const auto text = LoadValue(key);
  if (!text) return std::nullopt;
  if (auto bytes = DecodeBase64(*text)) return bytes;
  SetAsideDamaged(key);
  return std::nullopt;
}

void EnginePreferenceService::DeleteKey(const QString& key) {
  auto& store = Wiring::Get<IKeyValueStore>();
  store.DeleteKey(key);
  store.Flush();
}

// Beside it, as a damaged preferences file is: "<key>.damaged", then "<key>.damaged2" and so on.
void EnginePreferenceService::MoveAside(const QString& key) const {
  auto& store = Wiring::Get<IKeyValueStore>();
  if (!store.HasKey(key)) return;
  QString aside = key + ".damaged";
  for (int copy = 2; store.HasKey(aside); ++copy) aside = Format("{0}.damaged{1}", key, copy);
  Copy(store, key, aside);
  store.DeleteKey(key);
  store.Flush();
}

}  // namespace tavlin
