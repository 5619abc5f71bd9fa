/*
 * Shows or hides scene objects by a sign-in condition. The base class compares the condition with
 * a wanted value; the subclasses supply the condition, and all but the Facebook one expose the
 * wanted value to QML under a name of their own. The comparison is made in Awake alone, so a later
 * sign-in does not update the object through this code.
 */
#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Shows or hides its object once, when that is created.
class VisibilityBehaviour : public Component {
  Q_OBJECT

 protected:
  void Awake() final { SetActive(object(), Holds() == wanted_); }
  virtual bool Holds() const = 0;

  // The answer of Holds that shows the object. Set to false, it turns the rule round: the object
  // shows while the condition fails. It has to be set before Awake to count.
  bool wanted_ = true;
};

class AppleSignInVisibilityBehaviour : public VisibilityBehaviour {
  Q_OBJECT
  Q_PROPERTY(bool activeOnAppleSignInEnabled MEMBER wanted_)

  bool Holds() const override;
};

class AppleSignInLoggedVisibilityBehaviour : public VisibilityBehaviour {
  Q_OBJECT
  Q_PROPERTY(bool activeOnAppleSignInLogged MEMBER wanted_)

  bool Holds() const override;
};

class GoogleSignInVisibilityBehaviour : public VisibilityBehaviour {
  Q_OBJECT
  Q_PROPERTY(bool activeOnGoogleSignInEnabled MEMBER wanted_)

  bool Holds() const override;
};

class GoogleSignInLoggedVisibilityBehaviour : public VisibilityBehaviour {
  Q_OBJECT
  Q_PROPERTY(bool activeOnGoogleSignInLogged MEMBER wanted_)

  bool Holds() const override;
};

/// For a player with a former Facebook account.
class FacebookVisibilityBehaviour : public VisibilityBehaviour {
  Q_OBJECT

  bool Holds() const override;
};

}  // namespace tavlin
