/*
 * Keeps a label's text up to date by storing a function that builds it, which runs at once and
 * again after each change of language.
 */
#include "shell/labels/localized_text.h"

#include "engine/ui/label.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/localization/localization.h"

namespace tavlin {

void ShowLocalized(Label* label, const std::function<QString()>& text) {
  const auto show = [label, text] { label->SetText(text()); };
  // Drops the label's earlier handler, which would otherwise also run at the next change.
  Localization::instance().OnLocalize.Remove(label);
  Localization::instance().OnLocalize.Add(label, show);
  show();
}

void ShowPlayerName(Label* label, const QString& name) {
  ShowLocalized(label, [name] { return LocaleUtils::GetPlayerName(name); });
}

void ShowNumber(Label* label, qint64 number) {
  ShowLocalized(label, [number] { return LocaleUtils::Shown(number); });
}

}  // namespace tavlin
