#pragma once

#include "engine/animation/anim_state.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/popups/action.h"

namespace tavlin {

/// The base of every popup's controller, on the root of its template (a `Popup`). It plays the
/// closing animation, takes the back key and tells analytics what the player did.
class CanvasPopupController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* title MEMBER title_)
  /// A popup that leaves the screen below in full view still keeps its touches away.
  Q_PROPERTY(bool dimsScreen MEMBER dimsScreen_)

 public:
  /// The name of the popup's object.
  QString key() const { return object()->objectName(); }
  void SetKey(const QString& key) { object()->setObjectName(key); }
  /// An empty title hides its label.
  void SetTitle(const QString& title);
  bool DimsScreen() const { return dimsScreen_; }

  /// For `SvcPopup`, through which a popup is closed.
  void Valid();
  void Cancel();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  void AddBackButtonListener();
  void RemoveBackButtonListener();

  virtual void PopupShown();
  void PopupHidden();
  /// Closes the popup as cancelled unless overridden.
  Q_INVOKABLE virtual void OnBackPressed();

  Q_INVOKABLE void SoundOnClick();
  Q_INVOKABLE void SoundOnToggle(bool) { SoundOnClick(); }

 protected:
  /// Shows the button and lets it run the action; without an action it is cleared and hidden.
  void AddActionToButton(Action action, Button* button);
  /// Closes this popup by its key, with the validating or the cancelling animation.
  void CloseByKey(bool valid);

  Label* title_ = nullptr;

 private:
  bool dimsScreen_ = true;

  void SetPaused(bool paused);
  void Leave(const QString& trigger);
};

/// On the states of a popup's animator whose end means that it is shown, or hidden.
class CanvasPopupBehaviour : public StateBehaviour {
  Q_OBJECT
  Q_PROPERTY(Method method MEMBER method_)

 public:
  enum Method { HIDDEN, SHOWN };
  Q_ENUM(Method)

  void OnStateExit(Animator& animator, const AnimatorStateInfo&) override;

 private:
  Method method_ = HIDDEN;
};

}  // namespace tavlin
