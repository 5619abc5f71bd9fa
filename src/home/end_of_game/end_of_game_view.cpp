/*
 * Runs the screen after a finished game, from taking over the result to leaving for the next game
 * or the menu. OnStart copies the game out of the shared context, and later steps work from that
 * copy. Rematch and GoToMenu both lead to FinishGame, which reports the end, may show an
 * interstitial and then continues through one of the two AfterAds methods. If the finished result
 * is missing, OnStart goes straight to the menu.
 */
#include "home/end_of_game/end_of_game_view.h"

#include "ads/svc_interstitial_ads.h"
#include "analytics/tavlin_events.h"
#include "engine/scene/qml_type.h"
#include "foundation/app_globals.h"
#include "game_board/game_data/current_game.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "home/launcher/game_launcher_service.h"
#include "leagues_shop/sharing/screenshots.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/push/push_notifications.h"

namespace tavlin {
namespace {

constexpr auto kReplayLevel = "ReplayGameboard";

}  // namespace

TAVLIN_QML_TYPE(EndOfGameView)

void EndOfGameView::OnAwake() {
  // The screen that is being left stays the current one until this one is initialised.
  backFromReplay_ = TavlinAppRoot::Root()->GetCurrentLevelName() == kReplayLevel;
  // Returning from the replay brings no new result, so neither the statistics nor the end-of-game
  // event in OnStart is repeated.
  if (!backFromReplay_) SvcPlayerStats::Refresh();
}

void EndOfGameView::OnStart() {
  if (!backFromReplay_) TavlinEvents::EndOfGame();
  SvcTutorial& tutorial = SvcTutorial::Instance();
  // Read before ClearTutorialGame drops it; the comparison with the finished game comes further
  // down, once that game is known.
  const std::optional<qint64> tutorialId = tutorial.GetPendingTutorialGame();
  tutorial.ClearTutorialGame();
  tutorial.GameboardClosed();

  game_ = CurrentGame();
  gameFinishedDto_ = GetFinishedDto(game_.OrEmpty());
  if (!gameFinishedDto_) {
    SetInitialized(true);
    Application()->SwitchToLevel(AppGlobals::LEVEL_MENU);
    return Log::Error("[EndOfGameView] GameFinishedDto not found");
  }

  // An empty optional equals no id, so without a pending tutorial game nothing is created.
  if (Info().id == tutorialId) GameLauncherService::Instance().CreateRemoteAiGameSilently();
  gameboardScreenshot_->SetTexture(Screenshots::GetGameboardEndScreenshot(Info().id));
  // Won dereferences gameFinishedDto_, so this has to stay below the null check.
  showAds_ = Won() && SvcConfigManager::Instance().AllowAdOnEndOfGame();
  ShowResult();
  SetInitialized(true);
}

void EndOfGameView::OnDestroy() {
  TavlinViewManager::OnDestroy();
  Screenshots::RemoveGameboardEndScreenshot(Info().id);
}

bool EndOfGameView::OnRemoteNotification(const TavlinPushNotification& notification) {
  const qint64 nextGameId = gameFinishedDto_.OrEmpty().nextGameId;
  // Without a finished result the expected id comes from an empty record, which is why this goes
  // through OrEmpty.
  if (notification.GameId() != nextGameId) {
    Log::Info(
        "[EndOfGameView] end of game view ignores push notification (game id not matched) : "
        "game.id={0} != {1}",
        nextGameId, notification.GameId());
    return false;
  }
  if (!dynamic_cast<const RejectPushNotification*>(&notification)) return false;
  rematchOffer_->DisableRematch(/*showCantRematch=*/true);
  return true;
}

void EndOfGameView::Rematch() {
  if (goingHome_) return;
  Log::Info("rematch : next game id={0}", gameFinishedDto_.OrEmpty().nextGameId);
  FinishGame(/*goToNext=*/true);
}

void EndOfGameView::GoToMenu() {
  // The first call sets the flag and goes on; later ones return here, and Rematch is blocked from
  // then on as well.
  if (std::exchange(goingHome_, true)) return;
  const qint64 nextGameId = gameFinishedDto_.OrEmpty().nextGameId;
  // Zero or less means that no next game exists to resign from, so the screen can be left at once.
  if (nextGameId <= 0) return FinishGame(/*goToNext=*/false);
  SvcPlayerGames::Instance().ResignGame(nextGameId, {}, /*withSpinner=*/false,
                                        Weak(this, [this] { FinishGame(/*goToNext=*/false); }));
}

void EndOfGameView::OpenReplay() {
  Application()->SwitchToLevel(kReplayLevel, Format("rp={0}", Info().id));
}

void EndOfGameView::FinishGame(bool goToNext) {
  if (goToNext) {
    TavlinEvents::EndOfGamePlayAgain();
  } else {
    TavlinEvents::EndOfGameClose();
  }
  // A repeated call skips the removal and the event, but still goes on to navigation.
  if (game_.OrEmpty().info && !std::exchange(finishReported_, true)) {
    SvcPlayerGames::Instance().RemoveGame(Info().id);
    TavlinEvents::GameFinished();
  }

  const auto goOn = goToNext && gameFinishedDto_ ? &EndOfGameView::LoadNextAfterAds
                                                 : &EndOfGameView::GoToMainMenuAfterAds;
  SvcInterstitialAds& ads = SvcInterstitialAds::Instance();
  // Removing first keeps a second call from leaving two handlers, which could start a game and
  // open the menu after the same interstitial.
  ads.OnInterstitialClosed.Remove(this);
  ads.OnInterstitialClosed.Add(this, goOn);
  // The flag is used up by the first call, whether or not an interstitial appears. If Show returns
  // false no closing event is awaited, so the next step runs directly.
  if (!std::exchange(showAds_, false) ||
      !ads.Show(Application()->GetCurrentLevelName() + "_EndOfGame")) {
    (this->*goOn)();
  }
}

void EndOfGameView::LoadNextAfterAds() {
  SvcInterstitialAds::Instance().OnInterstitialClosed.Remove(this);
  // gameFinishedDto_ is set here, because FinishGame chooses this method only after testing it.
  GameLauncherService::Instance().LoadGameAndStart(
      gameFinishedDto_->nextGameId, gameFinishedDto_->nextBet, /*confirmPayment=*/false);
}

void EndOfGameView::GoToMainMenuAfterAds() {
  SvcInterstitialAds::Instance().OnInterstitialClosed.Remove(this);
  Application()->GoBackTo(AppGlobals::LEVEL_MENU);
}

}  // namespace tavlin

#include "moc_end_of_game_view.cpp"
