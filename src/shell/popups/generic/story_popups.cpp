/*
 * Fills the popups that only inform: each Configure turns label keys and live values, such as the
 * top level or a tournament's length, into text. Leaving them is left to the actions they hold or
 * to closing by key.
 */
#include "shell/popups/generic/story_popups.h"

#include "foundation/localization/locale_utils.h"
#include "foundation/localization/localization.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupEloController)
TAVLIN_QML_TYPE(PopupNewsMessageController)
TAVLIN_QML_TYPE(PopupTutoController)
TAVLIN_QML_TYPE(PopupLeagueRules)

void PopupEloController::Configure(Action onQuit) {
  constexpr int kFirstNamedLevel = 2;
  QStringList names;
  // The list is short name then full name, lowest level then highest. With a top level of 10 it
  // holds short 2, full 2, short 10, full 10, and the text behind keyLocalization_ has to take
  // them in that order.
  for (const int level : {kFirstNamedLevel, SvcConfigManager::Instance().MaxLevel()}) {
    for (const char* prefix : {LabelKeyConstants::ELO_SHORT_NAME, LabelKeyConstants::ELO_NAME}) {
      names << Localization::instance().Get(prefix + QString::number(level));
    }
  }
  txtContent_->SetText(LocaleUtils::GetWithList(keyLocalization_, names));
  onQuit_ = std::move(onQuit);
}

void PopupTutoController::PopupShown() {
  animator_->SetTrigger("Ready");
  CanvasPopupController::PopupShown();
}

void PopupLeagueRules::Configure(const QString& titleKey, const QString& descriptionKey,
                                 std::chrono::milliseconds length) {
  title_->SetText(Localization::Localize(titleKey));
  rules_->SetText(LocaleUtils::Get(descriptionKey, DateTimeToStringUtils::DescLength(length)));
}

}  // namespace tavlin

#include "moc_story_popups.cpp"
