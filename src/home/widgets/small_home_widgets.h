#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Greets a new player and starts the tutorial game. Its animator takes the trigger "intro".
class CtrlerPanelNewPlayer : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnClickNewParty();

 private:
  void OnEnable() override;
};

/// Tells the animator of a blazon the level, as its integer "level".
class BlazonController : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void SetLevel(int level);
};

/// A mark that is shown until the player has opened their own profile.
class ProfileWarningWidget : public Component {
  Q_OBJECT

 private:
  void Start() override;
};

/// The count of unread answers from support. Those come by e-mail, so it stays hidden.
class SupportCountWidget : public Component {
  Q_OBJECT

 private:
  void Start() override { SetActive(object(), false); }
};

}  // namespace tavlin
