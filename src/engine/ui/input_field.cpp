/*
 * Keeps a field's text and tells QML through signals, and code through events, when it changes or
 * editing ends.
 */
#include "engine/ui/input_field.h"

#include "engine/core/log.h"
#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE_AS(InputField, "Editable")

void InputField::SetText(const QString& text) {
  QString kept = filter_ ? filter_(text) : text;
  // Cut after the filter, so characters it drops use up none of the limit, which counts UTF-16
  // units.
  if (limit_ > 0) kept.truncate(limit_);
  // The limit may fall in the middle of an emoji.
  if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
  if (std::exchange(text_, kept) == kept) {
    // The editor still shows what was dropped.
    if (kept != text) emit textChanged();
    return;
  }
  emit textChanged();
  // While QML is still setting the initial properties, the text is stored but not reported as a
  // new value.
  if (!isComponentComplete()) return;
  emit valueChanged(kept);
  Log::Guarded([&] { OnValueChanged(kept); });
}

void InputField::SetCharacterLimit(int limit) {
  limit_ = limit;
  emit limitChanged();
}

void InputField::Activate() {
  if (editor_ && interactable()) editor_->forceActiveFocus();
}

void InputField::Deactivate() {
  if (editor_) editor_->setFocus(false);
}

bool InputField::IsFocused() const { return editor_ && editor_->hasActiveFocus(); }

void InputField::Finish(bool submit) {
  if (!IsAlive(this)) return;
  // A copy, so that the later handlers get the same text even if an earlier one calls SetText.
  const QString text = text_;
  if (submit) {
    emit submitted(text);
    Log::Guarded([&] { OnSubmit(text); });
  }
  emit endEdit(text);
  Log::Guarded([&] { OnEndEdit(text); });
}

}  // namespace tavlin

#include "moc_input_field.cpp"
