#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "home/games_list/rows/ctrler_entry_game_timer.h"
#include "shell/drag/kes_swipe.h"
#include "shell/images/player_image_controller.h"
#include "shell/lists/item_in_scrollable_list.h"
#include "shell/popups/action.h"

namespace tavlin {

/// One row of a list of games or players. Its template needs the avatar and the main button; every
/// other part may be left out. The score label is rich, the names are plain.
class CtrlerPlayerEntryList : public ItemInScrollableList {
  Q_OBJECT
  Q_PROPERTY(tavlin::PlayerImageController* avatar MEMBER avatar_)
  Q_PROPERTY(tavlin::Label* oneFieldName MEMBER oneFieldName_)
  Q_PROPERTY(tavlin::Label* twoFieldName MEMBER twoFieldName_)
  Q_PROPERTY(tavlin::Label* twoFieldScore MEMBER twoFieldScore_)
  Q_PROPERTY(tavlin::Button* mainButton MEMBER mainButton_)
  Q_PROPERTY(tavlin::Button* insistButton MEMBER insistButton_)
  Q_PROPERTY(QQuickItem* rightIcon MEMBER rightIcon_)
  Q_PROPERTY(QQuickItem* background MEMBER background_)
  Q_PROPERTY(QQuickItem* foreground MEMBER foreground_)
  Q_PROPERTY(tavlin::KesSwipe* swipe MEMBER swipe_)
  Q_PROPERTY(QQuickItem* swipeBackButton MEMBER swipeBackButton_)
  Q_PROPERTY(QQuickItem* chatBadge MEMBER chatBadge_)
  Q_PROPERTY(tavlin::Label* chatBadgeLabel MEMBER chatBadgeLabel_)
  Q_PROPERTY(tavlin::Label* cost MEMBER cost_)
  Q_PROPERTY(tavlin::CtrlerEntryGameTimer* timer MEMBER timer_)
  Q_PROPERTY(QQuickItem* specialBetMark MEMBER specialBetMark_)

 public:
  enum class ETplMiddle { NameOnly, NameAndScore };
  enum class ETplRight { None, Icon, Insist };

  void SetWithDto(const dto::Ref<dto::ListGameItemDto>& game, bool isPlayerTurn);
  void SetWithDto(const dto::PlayerSuggestionDto& suggestion, bool showReward);
  void SetWithDto(const dto::OpponentDto& opponent, bool showReward);
  void SetWithDto(const dto::FriendsStatsListItemDto& favourite, bool showReward);
  /// Null in a row that shows a player.
  const dto::Ref<dto::ListGameItemDto>& ListGameItemDto() const { return game_; }

  void SetName(const QString& name);
  /// A text that is looked up again after a change of language.
  void SetName(const std::function<QString()>& name);
  /// The opponent's score comes first, and the higher one is bold.
  void SetScore(int scoreMine, int scoreOther);
  void SetTplMiddle(ETplMiddle middle);
  void SetTplRight(ETplRight right);
  void SetColorBackground(const QColor& color);
  /// These two replace the action that the button had.
  void SetBtnAction(Action action);
  void SetBtnInsist(Action action);

  int ChatCount() const { return chatCount_; }
  void SetChatCount(int count);

  void EnableSwipeButton(bool enabled);
  void ForceSwipeClose();

  /// The stake and the prize of the cheapest game against a friend.
  void ShowGameCost();
  void ShowGameCostAndGain(const dto::Ref<dto::BetConfDto>& betConf, int rewardCoins,
                           int rewardJokers);
  void AddTextRewardMessage(int bet, int coinsGain, int jokerGain);
  void HideReward() { SetActive(cost_, false); }

  Q_INVOKABLE void HandleResignOrDeclineClick();
  Q_INVOKABLE void HandleSkipSuggestionClick() { OnSkipSuggestionEvent(this); }

  Event<CtrlerPlayerEntryList*> OnResignGameSuccessEvent;
  Event<CtrlerPlayerEntryList*> OnSkipSuggestionEvent;

 private:
  void Awake() override;
  void OnEnable() override;
  void ApplyImmediateData() override {}
  void ApplyDelayedData() override {}

  void ShowOpponentOf(const dto::ListGameItemDto& game, bool isPlayerTurn);
  void ShowPlayer(const QString& name, ETplMiddle middle, bool showReward);
  void ReplaceAction(Button* button, Action action);

  PlayerImageController* avatar_ = nullptr;
  Label* oneFieldName_ = nullptr;
  Label* twoFieldName_ = nullptr;
  Label* twoFieldScore_ = nullptr;
  Button* mainButton_ = nullptr;
  Button* insistButton_ = nullptr;
  SceneObject* rightIcon_ = nullptr;
  SceneObject* background_ = nullptr;
  SceneObject* foreground_ = nullptr;
  KesSwipe* swipe_ = nullptr;
  SceneObject* swipeBackButton_ = nullptr;
  SceneObject* chatBadge_ = nullptr;
  Label* chatBadgeLabel_ = nullptr;
  Label* cost_ = nullptr;
  CtrlerEntryGameTimer* timer_ = nullptr;
  SceneObject* specialBetMark_ = nullptr;

  dto::Ref<dto::ListGameItemDto> game_;
  int chatCount_ = 0;
};

}  // namespace tavlin
