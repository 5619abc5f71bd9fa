#pragma once

#include "engine/ui/picture.h"
#include "game_board/letters/board_letters_builder.h"
#include "home/end_of_game/add_to_favorites_or_stats_history_controller.h"
#include "home/end_of_game/end_of_game_player_controller.h"
#include "home/end_of_game/end_of_game_stat_controller.h"
#include "home/end_of_game/rematch_offer.h"
#include "protocol/dto/game.h"
#include "protocol/dto/game_events.h"
#include "shell/labels/ui_localize.h"
#include "shell/levels/tavlin_view_manager.h"

namespace tavlin {

/// The result of the game that the board left in the game context, and the ways on from there: a
/// rematch, the replay or home.
class EndOfGameView : public TavlinViewManager {
  Q_OBJECT
  Q_PROPERTY(tavlin::UiLocalize* title MEMBER title_)
  Q_PROPERTY(tavlin::UiLocalize* majorTitle MEMBER majorTitle_)
  Q_PROPERTY(tavlin::Label* gain MEMBER gain_)
  Q_PROPERTY(QQuickItem* gainImage MEMBER gainImage_)
  Q_PROPERTY(QQuickItem* gainContainer MEMBER gainContainer_)
  Q_PROPERTY(tavlin::Picture* gameboardScreenshot MEMBER gameboardScreenshot_)
  Q_PROPERTY(tavlin::EndOfGamePlayerController* player1 MEMBER player1_)
  Q_PROPERTY(tavlin::EndOfGamePlayerController* player2 MEMBER player2_)
  Q_PROPERTY(tavlin::EndOfGameStatController* stat1 MEMBER stat1_)
  Q_PROPERTY(tavlin::EndOfGameStatController* stat2 MEMBER stat2_)
  Q_PROPERTY(tavlin::EndOfGameStatController* stat3 MEMBER stat3_)
  Q_PROPERTY(tavlin::BoardLettersBuilder* boardLettersBuilder MEMBER boardLettersBuilder_)
  Q_PROPERTY(tavlin::AddToFavoritesOrStatsHistoryController* addToFavoritesController MEMBER
                 addToFavoritesController_)
  Q_PROPERTY(tavlin::RematchOffer* rematchOffer MEMBER rematchOffer_)
  Q_PROPERTY(QQuickItem* yourTurnTimeOver MEMBER yourTurnTimeOver_)
  Q_PROPERTY(QQuickItem* hisTurnTimeOver MEMBER hisTurnTimeOver_)
  Q_PROPERTY(QQuickItem* hisAbandon MEMBER hisAbandon_)

 public:
  Q_INVOKABLE void Rematch();
  /// Declines the rematch, if the server has prepared one, and goes home.
  Q_INVOKABLE void GoToMenu();
  Q_INVOKABLE void OpenReplay();
  /// After a win an interstitial comes first.
  void FinishGame(bool goToNext);

  /// The level behind this one is the finished board, which would only end again.
  void OnBackClicked() override { GoToMenu(); }
  bool OnRemoteNotification(const TavlinPushNotification& notification) override;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowResult();
  void ShowEnding();
  void ShowTitles(const dto::PlayerInfoDto& me, const dto::PlayerInfoDto& opponent);
  void ShowStatistics(const dto::PlayerInfoDto& me, const dto::PlayerInfoDto& opponent);
  void InitBoard();
  const dto::GameInfo& Info() const { return game_.OrEmpty().info.OrEmpty(); }
  bool Won() const { return Info().playerIndex == gameFinishedDto_->winner; }

  void LoadNextAfterAds();
  void GoToMainMenuAfterAds();

  UiLocalize* title_ = nullptr;
  UiLocalize* majorTitle_ = nullptr;
  Label* gain_ = nullptr;
  SceneObject* gainImage_ = nullptr;
  SceneObject* gainContainer_ = nullptr;
  Picture* gameboardScreenshot_ = nullptr;
  EndOfGamePlayerController* player1_ = nullptr;
  EndOfGamePlayerController* player2_ = nullptr;
  EndOfGameStatController* stat1_ = nullptr;
  EndOfGameStatController* stat2_ = nullptr;
  EndOfGameStatController* stat3_ = nullptr;
  BoardLettersBuilder* boardLettersBuilder_ = nullptr;
  AddToFavoritesOrStatsHistoryController* addToFavoritesController_ = nullptr;
  RematchOffer* rematchOffer_ = nullptr;
  SceneObject* yourTurnTimeOver_ = nullptr;
  SceneObject* hisTurnTimeOver_ = nullptr;
  SceneObject* hisAbandon_ = nullptr;

  /// Kept here, since a rematch replaces the game context while this screen still exists.
  dto::Ref<dto::GameDataWithReplayResponseDto> game_;
  dto::Ref<dto::GameFinishedDto> gameFinishedDto_;
  /// The screen is built anew after the replay, but the game has ended only once.
  bool backFromReplay_ = false;
  bool showAds_ = false;
  /// Neither the resignation nor the switch of screens keeps a second click away.
  bool goingHome_ = false;
  /// A rematch that does not start, for want of coins or of an answer, may be pressed again: the
  /// game is over once, and one interstitial is enough.
  bool finishReported_ = false;
};

}  // namespace tavlin
