/*
 * Shows the translation of a key on a label or an input field. Relocalize does the work for each
 * trigger, be it enabling, new arguments, a new key or a change of language: it looks up the
 * pattern, evaluates the arguments and passes both to Apply. Arguments are functions, so their
 * texts are built anew each time.
 */
#include "shell/labels/ui_localize.h"

#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "foundation/localization/localization.h"

namespace tavlin {
namespace {

// Turns input fields away first, so that Apply writes to the field itself and not to a label
// inside it.
Label* LabelOf(SceneObject* object) {
  if (qobject_cast<InputField*>(object)) return nullptr;
  return GetComponentInChildren<Label>(object, Search::kIncludeInactive);
}

}  // namespace

TAVLIN_QML_TYPE(UiLocalize)
TAVLIN_QML_TYPE(UiLocalizeRichText)

void UiLocalize::LocalizeList(const QStringList& args) {
  std::vector<Argument> texts;
  for (const QString& text : args) texts.emplace_back([text] { return text; });
  LocalizeWith(std::move(texts));
}

// Even an empty list sets params_, and from then on a pattern that does not fit is logged.
void UiLocalize::LocalizeWith(std::vector<Argument> args) {
  params_ = std::move(args);
  Relocalize();
}

void UiLocalize::SetKey(const QString& new_key) {
  key = new_key;
  // While inactive only the key is stored; OnEnable shows it later.
  if (IsActiveAndEnabled()) Relocalize();
}

void UiLocalize::Awake() {
  Localization::instance().OnLocalize.Add(this, [this] {
    // Skipped when the text was already built in the current language.
    if (Localization::instance().currentLanguage() != language_) Relocalize();
  });
}

// Before the first frame rather than in it, so that layouts never see an empty label.
void UiLocalize::OnEnable() { Relocalize(); }

void UiLocalize::Relocalize() {
  if (!target_) target_ = object();
  // Only the first run may take the key from the label, as later the label holds translated text;
  // an empty language_ marks that first run.
  if (language_.isEmpty() && key.isEmpty()) {
    if (const Label* label = LabelOf(target_)) key = label->text();
  }
  const Localization& localization = Localization::instance();
  const QString pattern = key.isEmpty() ? QString() : localization.Get(key);
  language_ = localization.currentLanguage();

  QStringList args;
  for (const Argument& argument : params_.value_or(std::vector<Argument>())) args << argument();
  try {
    Apply(pattern, args);
  } catch (const FormatError& error) {
    // A text with placeholders simply stays empty until its screen has given the arguments.
    if (params_) {
      Log::Error("[UiLocalize] The text \"{0}\" does not fit {1} argument(s)", pattern,
                 params_->size());
      Log::Exception(error);
    }
    // Clears the text, so that neither raw placeholders nor an older text stay visible.
    Apply({}, {});
  }
}

void UiLocalize::Apply(const QString& pattern, const QStringList& args) {
  if (Label* label = LabelOf(target_)) {
    label->SetFormatted(pattern, args);
  } else if (auto* field = qobject_cast<InputField*>(target_)) {
    // A label takes the pattern and arguments separately, but a field needs the finished text.
    field->SetText(FormatList(pattern, args));
  } else {
    Log::Error(
        "[UiLocalize] {1} is a {0}, which holds neither a label nor an input field to show "
        "its text",
        target_->metaObject()->className(), target_->objectName());
  }
}

void UiLocalizeRichText::Awake() {
  if (Label* label = LabelOf(object())) label->setProperty("rich", true);
  UiLocalize::Awake();
}

}  // namespace tavlin

#include "moc_ui_localize.cpp"
