#pragma once

#include <QQmlListProperty>

#include "engine/ui/toggle.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// Asks for consent to the use of personal data, with a switch. It must be answered: the back key
/// does not close it.
class PopupGdprController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Toggle* gdprToggle MEMBER gdpr_toggle_)
  Q_PROPERTY(QQuickItem* acceptButton MEMBER accept_button_)
  Q_PROPERTY(QQuickItem* closeButton MEMBER close_button_)
  Q_PROPERTY(QQmlListProperty<QQuickItem> adsRelatingPart READ adsRelatingPart)

 public:
  static constexpr auto kTemplate = "prefabs/Popups/PopupGdprPrefab";

  /// The callbacks may be empty.
  void Configure(bool set_toggle_accepted, bool is_accept_button, bool show_ads_related_parts,
                 Action on_accept, Action on_decline);

  /// For both buttons: the switch decides.
  Q_INVOKABLE void OnClickAccept();
  void OnBackPressed() override {}

  QQmlListProperty<QQuickItem> adsRelatingPart() { return {this, &ads_relating_part_}; }

 private:
  Toggle* gdpr_toggle_ = nullptr;
  SceneObject* accept_button_ = nullptr;
  SceneObject* close_button_ = nullptr;
  QList<SceneObject*> ads_relating_part_;
  Action on_accept_;
  Action on_decline_;
};

}  // namespace tavlin
