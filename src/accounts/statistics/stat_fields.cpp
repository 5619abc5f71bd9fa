/*
 * Puts single values into a profile's labels: a number, a heading and the rows of wrong words. The
 * list hands each row its number and word, and the row chooses the text for an empty word.
 */
#include "accounts/statistics/stat_fields.h"

#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "shell/labels/label_key_constants.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

TAVLIN_QML_TYPE(StatsValueController)
TAVLIN_QML_TYPE(ProfileContainerTitle)
TAVLIN_QML_TYPE(LastXErrorsWordController)
TAVLIN_QML_TYPE(LastXErrorsController)

void StatsValueController::SetValue(int value) {
  // Kept even without a label, so Value() answers all the same.
  value_ = value;
  if (txtValue_) ShowNumber(txtValue_, value);
}

void ProfileContainerTitle::SetText(const QString& text) {
  if (labelText_) labelText_->SetText(text);
}

void LastXErrorsWordController::Initialise(int number, const QString& word) {
  number_->Localize(number);
  // The word is captured by value, so the function does not depend on the caller's string.
  ShowLocalized(word_, [word] {
    return word.isEmpty() ? LocaleUtils::Get(LabelKeyConstants::PROFILE_STATS_NO_WRONG_WORD) : word;
  });
}

void LastXErrorsController::Initialise(const dto::List<dto::WordStatDto>& errors) {
  const auto rows =
      GetComponentsInChildren<LastXErrorsWordController>(object(), Search::kIncludeInactive);
  // The rows set the count, not the errors: with 5 rows and 3 errors, rows 4 and 5 get an empty
  // word, while errors beyond the last row are dropped.
  for (int row = 0; row < rows.size(); ++row) {
    const QString word = row < std::ssize(errors) ? errors[row].OrEmpty().word : QString();
    rows[row]->Initialise(row + 1, word);
  }
}

}  // namespace tavlin

#include "moc_stat_fields.cpp"
