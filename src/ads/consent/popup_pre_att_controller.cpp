/*
 * Closes the popup on a click, then runs the callback given to Configure.
 */
#include "ads/consent/popup_pre_att_controller.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupPreAttController)

void PopupPreAttController::OnClickClose() {
  CloseByKey(true);
  Invoke(on_close_);
}

}  // namespace tavlin

#include "moc_popup_pre_att_controller.cpp"
