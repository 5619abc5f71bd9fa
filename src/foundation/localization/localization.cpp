/*
 * Holds the table of the current language and replaces it as a whole on a switch. The single
 * instance is made on the first call of `instance`, which restores the stored language.
 * `SetCurrentLanguage` finds the file and `Load` fills the table, stores the name and tells the
 * listeners.
 */
#include "foundation/localization/localization.h"

#include "engine/core/wiring.h"
#include "foundation/localization/byte_reader.h"
#include "platform/storage/key_value_store.h"

namespace tavlin {
namespace {

constexpr auto kLanguageKey = "Language";
constexpr auto kMobileSuffix = " Mobile";

std::unique_ptr<Localization>& KeptInstance() { return Global<std::unique_ptr<Localization>>(); }

}  // namespace

Localization& Localization::instance() {
  auto& kept = KeptInstance();
  if (!kept) kept.reset(new Localization);
  return *kept;
}

QString Localization::Localize(const QString& key) {
  // Looks at the kept pointer itself, so asking for a text here does not create the instance.
  return KeptInstance() ? KeptInstance()->Get(key) : key;
}

Localization::Localization() {
  setObjectName("_Localization");
  SetCurrentLanguage(Wiring::Get<IKeyValueStore>().GetString(kLanguageKey, startingLanguage));
  // Reached with an empty name only when neither the stored nor the starting language could be
  // loaded.
  if (mLanguage_.isEmpty() && !languages.empty()) SetCurrentLanguage(languages.front().name);
}

QString Localization::Get(const QString& key) const {
  // A text meant for mobile wins over the general one.
  for (const QString& candidate : {key + kMobileSuffix, key}) {
    if (const auto text = mDictionary_.find(candidate); text != mDictionary_.end()) return *text;
  }
  OnMissingKey(key);
  return key;
}

bool Localization::HasKey(const QString& key) const {
  return mDictionary_.contains(key) || mDictionary_.contains(key + kMobileSuffix);
}

void Localization::SetCurrentLanguage(const QString& name) {
  // After a failed switch the table is empty, and going back has to fill it again.
  if (name == mLanguage_ && !mDictionary_.isEmpty()) return;
  startingLanguage = name;

  const auto known = std::ranges::find(languages, name, &LanguageFile::name);
  if (known != languages.end()) return Load(*known);
  if (const auto file = LanguageFile::Load(name)) return Load(*file);
  mDictionary_.clear();
  // Forgets the stored name, so that the next start does not try to restore it.
  Wiring::Get<IKeyValueStore>().DeleteKey(kLanguageKey);
}

void Localization::Load(const LanguageFile& file) {
  mLanguage_ = file.name;
  Wiring::Get<IKeyValueStore>().SetString(kLanguageKey, mLanguage_);
  mDictionary_ = ByteReader(file.bytes).ReadDictionary();
  culinfo_ = QLocale(mLanguage_);
  // Comes last, so listeners already find the new texts and number format.
  OnLocalize();
}

}  // namespace tavlin
