#include "foundation/preferences/engine_preference_service.h"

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
  return text ? std::optional(DecodeBase64(*text)) : std::nullopt;
}

void EnginePreferenceService::DeleteKey(const QString& key) {
  auto& store = Wiring::Get<IKeyValueStore>();
  store.DeleteKey(key);
  store.Flush();
}

}  // namespace tavlin
