/*
 * Ties scene objects to the user's language settings. SetGameLanguage follows each change of
 * language, while ByLocaleActivationBehaviour compares once, on waking, and does not react
 * afterwards.
 */
#include "shell/labels/language_behaviours.h"

#include "foundation/localization/localization.h"
#include "foundation/model/app_context.h"

namespace tavlin {

TAVLIN_QML_TYPE(SetGameLanguage)
TAVLIN_QML_TYPE(ByLocaleActivationBehaviour)

void SetGameLanguage::RefreshText() {
  // A label given through the property wins; the object's own is looked up only without one.
  if (!text_) text_ = GetComponent<Label>();
  if (!text_) return;
  const QString& code = AppContext::Instance().UserSettings().GameLocale();
  text_->SetText(Localization::instance().Get("Txt.LangName." + code));
}

void SetGameLanguage::Start() {
  // Shows the name at once, since the subscription only covers later changes.
  RefreshText();
  Localization::instance().OnLocalize.Add(this, &SetGameLanguage::RefreshText);
}

void ByLocaleActivationBehaviour::Awake() {
  SetActive(object(), AppContext::Instance().UserSettings().Locale() == locale_);
}

}  // namespace tavlin

#include "moc_language_behaviours.cpp"
