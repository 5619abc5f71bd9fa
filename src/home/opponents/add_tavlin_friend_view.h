#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "home/bets/choice/create_game_view.h"

namespace tavlin {

/// The screen on which the player types a friend's code, and reads their own.
class AddTavlinFriendView : public CreateGameView {
  Q_OBJECT
  Q_PROPERTY(tavlin::InputField* friendCodeInput MEMBER friendCodeInput_)
  Q_PROPERTY(tavlin::Label* myCodeText MEMBER myCodeText_)
  /// Says why the code just entered was refused, until the player types again.
  Q_PROPERTY(tavlin::Label* refusal MEMBER refusal_)

 public:
  /// What remains of a text in a friend code: its digits, and its letters A to Z as capitals.
  static QString ValidateInput(const QString& text);

  /// Whether a game can be asked for with the code: not one too short, nor the player's own.
  Q_INVOKABLE bool CanBeAFriendsCode(const QString& code) const;
  /// A code that cannot be a friend's empties the input, which then says why.
  Q_INVOKABLE void onFriendCodeValidate(const QString& friendCode);

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  void Refuse(const QString& why);

  InputField* friendCodeInput_ = nullptr;
  Label* myCodeText_ = nullptr;
  Label* refusal_ = nullptr;
};

}  // namespace tavlin
