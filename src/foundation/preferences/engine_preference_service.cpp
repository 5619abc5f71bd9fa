#include "foundation/preferences/engine_preference_service.h"

#include "engine/core/format.h"
#include "engine/core/wiring.h"
#include "foundation/utils/text_codec.h"
#include "platform/storage/key_value_store.h"

namespace tavlin {

void EnginePreferenceService::SaveValue(const QString& key, const QString& value) {
  auto& store = Wiring::Get<IKeyValueStore>();
  store.SetString(key, value);
  store.Flush();
}

void EnginePreferenceService::SaveValue(const QString& key, const QByteArray& value) {
  SaveValue(key, QString::fromLatin1(value.toBase64()));
}

std::optional<QString> EnginePreferenceService::LoadValue(const QString& key) const {
  const QString text = Wiring::Get<IKeyValueStore>().GetString(key);
  return text.isEmpty() ? std::nullopt : std::optional(text);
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
  store.SetString(aside, store.GetString(key));
  store.DeleteKey(key);
  store.Flush();
}

}  // namespace tavlin
