/*
 * Ties the two actions of the paid-help popup to its buttons and sets its message, so the QML
 * properties must be in place before Configure runs.
 */
#include "game_board/popups/help_popups.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupHelpController)
TAVLIN_QML_TYPE(PopupHelpNotFreeController)

void PopupHelpNotFreeController::Configure(Action onValid, Action onCancel,
                                           const QString& content) {
  AddActionToButton(std::move(onValid), valid_);
  AddActionToButton(std::move(onCancel), cancel_);
  message_->SetText(content);
}

}  // namespace tavlin

#include "moc_help_popups.cpp"
