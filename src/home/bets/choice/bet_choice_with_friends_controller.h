#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

/// The block that leads to the three ways of inviting a known player.
class BetChoiceWithFriendsController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* tips MEMBER tips_)

 public:
  /// Shows the block with the cheapest bet between friends, if it is wanted and there is one.
  void ShowOffer(bool wanted = true);
  void SetTipsValues(int bet, int gain, const QString& duration);

  Q_INVOKABLE void HandleBtnPlayFriendCode();
  Q_INVOKABLE void HandleBtnPlayFavoriteOpponents();
  Q_INVOKABLE void HandleBtnPlayLastOpponents();

 private:
  Label* tips_ = nullptr;
};

}  // namespace tavlin
