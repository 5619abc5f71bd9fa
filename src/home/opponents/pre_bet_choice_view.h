#pragma once

#include "home/bets/choice/bet_choice_with_friends_controller.h"
#include "home/bets/svc_game_bet.h"
#include "shell/images/raw_image_loader.h"
#include "shell/levels/tavlin_view_manager.h"

namespace tavlin {

/// The first step towards a new game: against the computer, a random opponent, a friend, or
/// somebody at the same device.
class PreBetChoiceView : public TavlinViewManager {
  Q_OBJECT
  Q_PROPERTY(tavlin::RawImageLoader* remoteAiImageLoader MEMBER remoteAiImageLoader_)
  Q_PROPERTY(tavlin::Label* remoteAiTips MEMBER remoteAiTips_)
  Q_PROPERTY(
      tavlin::BetChoiceWithFriendsController* withFriendsController MEMBER withFriendsController_)

 public:
  /// Goes straight to the bet choice when the server offers no game against the computer.
  static void LoadView();
  static SvcGameBet::BetConf GetRemoteAiBetConf();

  Q_INVOKABLE void OnPlayVersusAIButtonClicked();
  Q_INVOKABLE void OnPlayVersusRandomOpponentButtonClicked();
  Q_INVOKABLE void OnPassAndPlayButtonClicked();

 protected:
  void OnAwake() override {}
  void OnStart() override;

 private:
  RawImageLoader* remoteAiImageLoader_ = nullptr;
  Label* remoteAiTips_ = nullptr;
  BetChoiceWithFriendsController* withFriendsController_ = nullptr;
  SvcGameBet::BetConf remoteAiBetConf_;
};

}  // namespace tavlin
