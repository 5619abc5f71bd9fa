/*
 * Declares a popup that is filled once by Init() and later shared or closed. It takes no quit
 * action from its caller and closes itself by its key.
 */
#pragma once

#include "leagues_shop/share_windows/tavlin_cup_end_window.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// The player's final place in a cup, and the rewards.
class PopupTavlinCupEndController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::CupResultPanel* panel MEMBER panel_)
  Q_PROPERTY(QQuickItem* buttonImage MEMBER buttonImage_)
  Q_PROPERTY(tavlin::Label* buttonText MEMBER buttonText_)
  Q_PROPERTY(tavlin::TavlinCupEndController* shareWindow MEMBER shareWindow_)

 public:
  void Init(const TournamentThemeDecorator& theme, const CupResult& result);

  Q_INVOKABLE void OnQuit() { CloseByKey(true); }
  /// Also closes the popup.
  Q_INVOKABLE void Share();

 private:
  // The scene sets these pointers through the properties above. Init() uses them without a null
  // check, so the template must supply them.
  CupResultPanel* panel_ = nullptr;
  SceneObject* buttonImage_ = nullptr;
  Label* buttonText_ = nullptr;
  TavlinCupEndController* shareWindow_ = nullptr;
  // Empty until Init(), when it gives only absent or default colours.
  TournamentThemeDecorator theme_;
  CupResult result_;
};

}  // namespace tavlin
