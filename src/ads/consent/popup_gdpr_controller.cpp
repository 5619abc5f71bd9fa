/*
 * Sets up the consent popup as its caller asks, then closes it with the toggle's value and runs
 * the matching callback.
 */
#include "ads/consent/popup_gdpr_controller.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupGdprController)

void PopupGdprController::Configure(bool set_toggle_accepted, bool is_accept_button,
                                    bool show_ads_related_parts, Action on_accept,
                                    Action on_decline) {
  on_accept_ = std::move(on_accept);
  on_decline_ = std::move(on_decline);
  gdpr_toggle_->SetIsOn(set_toggle_accepted);
  // Exactly one of the two buttons is active.
  SetActive(accept_button_, is_accept_button);
  SetActive(close_button_, !is_accept_button);
  for (SceneObject* part : std::as_const(ads_relating_part_)) {
    SetActive(part, show_ads_related_parts);
  }
}

void PopupGdprController::OnClickAccept() {
  // Read once before closing, so the close result and the chosen callback agree; with the toggle
  // off, accepting runs on_decline_.
  const bool accepted = gdpr_toggle_->isOn();
  CloseByKey(accepted);
  Invoke(accepted ? on_accept_ : on_decline_);
}

}  // namespace tavlin

#include "moc_popup_gdpr_controller.cpp"
