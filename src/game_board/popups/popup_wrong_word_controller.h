#pragma once

#include <QQmlComponent>

#include "foundation/colors/player_color.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// The base of the popups that spell out a refused word in tiles. The game waits for the player's
/// choice, so the back key does not close them.
class PopupWrongWordController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* letterParent MEMBER letterParent_)
  Q_PROPERTY(QQmlComponent* letterTemplate MEMBER letterTemplate_)

 public:
  void Configure(const QString& word, EPlayerColor color);
  void OnBackPressed() override {}

 protected:
  /// Runs the player's choice, if there is one, and closes the popup.
  void Choose(const Action& action);

 private:
  SceneObject* letterParent_ = nullptr;
  QQmlComponent* letterTemplate_ = nullptr;
};

/// One tile of a refused word.
class PopupWrongWordUseJokersLetterController : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* background MEMBER background_)
  Q_PROPERTY(tavlin::Label* letter MEMBER letter_)
  Q_PROPERTY(QColor blue MEMBER blue_)
  Q_PROPERTY(QColor green MEMBER green_)
  Q_PROPERTY(QColor orange MEMBER orange_)
  Q_PROPERTY(QColor pink MEMBER pink_)

 public:
  void Configure(QChar letter, EPlayerColor color);

 private:
  QColor BackgroundFor(EPlayerColor color) const;

  SceneObject* background_ = nullptr;
  Label* letter_ = nullptr;
  QColor blue_;
  QColor green_;
  QColor orange_;
  QColor pink_;
};

}  // namespace tavlin
