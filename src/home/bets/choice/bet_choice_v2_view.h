/*
 * Holds what the bet screen needs between its steps: the items and prefabs bound by the template,
 * and the game type and opponent from the init parameters. The bound pointers start out null, and
 * the labels, the heading and the friends block are used without a test, so the template has to
 * bind them. The list is filled only once the bet configuration is there.
 */
#pragma once

#include <QQmlComponent>

#include "engine/ui/label.h"
#include "home/bets/choice/bet_choice_with_friends_controller.h"
#include "home/bets/svc_game_bet.h"
#include "shell/labels/ui_localize.h"
#include "shell/levels/tavlin_view_manager.h"

namespace tavlin {

/// The screen on which the player picks a stake: for a game against a random opponent, or against
/// the one that `BetChoiceHelper`'s parameters name.
class BetChoiceV2View : public TavlinViewManager {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* textTitle MEMBER textTitle_)
  Q_PROPERTY(tavlin::Label* textDuration MEMBER textDuration_)
  Q_PROPERTY(QQmlComponent* entryBetUnlockedPrefab MEMBER entryBetUnlockedPrefab_)
  Q_PROPERTY(QQmlComponent* entryProBetUnlockedPrefab MEMBER entryProBetUnlockedPrefab_)
  Q_PROPERTY(QQmlComponent* entryFlashBetUnlockedPrefab MEMBER entryFlashBetUnlockedPrefab_)
  /// Its first child is a heading.
  Q_PROPERTY(QQuickItem* listContent MEMBER listContent_)
  Q_PROPERTY(
      tavlin::BetChoiceWithFriendsController* withFriendsController MEMBER withFriendsController_)
  Q_PROPERTY(QQuickItem* crazyTimeBackground MEMBER crazyTimeBackground_)
  Q_PROPERTY(QQuickItem* happyHourBackground MEMBER happyHourBackground_)
  Q_PROPERTY(QQuickItem* modeSevenBackground MEMBER modeSevenBackground_)
  /// Of the list's heading, which names the opponent of an invitation.
  Q_PROPERTY(tavlin::UiLocalize* heading MEMBER heading_)

 public:
  static constexpr auto PopupBetLockedKey = "PopupBetLockedKey";

  // Passes no parameters, so the screen keeps its defaults: BET_AND_WIN and no opponent.
  static void LoadView();
  static void OnLockedBetEntryClick();
  void OnBetEntryClick(const SvcGameBet::BetConf& item);

 protected:
  // Clears the label so that no placeholder shows while the configuration is awaited.
  void OnAwake() override { textDuration_->SetText({}); }
  void OnStart() override;
  // Returns whether the key is known, not whether its value could be used.
  bool ParseInitParam(const QString& key, const QString& value) override;

 private:
  // The id alone decides; a name without an id does not make an invitation.
  bool HasOpponent() const { return !opponentId_.isEmpty(); }
  void OnConfiguration();
  void AddEntry(const SvcGameBet::BetConf& bet);
  void Decorate(dto::BetTypeDto betType);

  Label* textTitle_ = nullptr;
  Label* textDuration_ = nullptr;
  // Also used for special types other than pro and flash.
  QQmlComponent* entryBetUnlockedPrefab_ = nullptr;
  QQmlComponent* entryProBetUnlockedPrefab_ = nullptr;
  QQmlComponent* entryFlashBetUnlockedPrefab_ = nullptr;
  SceneObject* listContent_ = nullptr;
  BetChoiceWithFriendsController* withFriendsController_ = nullptr;
  SceneObject* crazyTimeBackground_ = nullptr;
  SceneObject* happyHourBackground_ = nullptr;
  SceneObject* modeSevenBackground_ = nullptr;
  UiLocalize* heading_ = nullptr;

  // Stays as it is when the parameter is absent or cannot be parsed.
  GameType gameType_ = GameType::BET_AND_WIN;
  QString opponentId_;
  // May be empty even with an opponent; the heading then shows the id.
  QString opponentName_;
};

}  // namespace tavlin
