#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game_board/game_data/game_data_queries.h"
#include "server_client/operations/reward_ads_category.h"
#include "shell/popups/action.h"

namespace tavlin {

struct ActNews;
class BetBuilder;
class BoardLettersBuilder;
class DeltaAnimator;
class GameContext;
class GameboardAnimManager;
class GameboardFooterManager;
class GameboardView;
class LetterBuilder;
class PlayerScoreBuilder;
class RackLettersBuilder;

/// Runs one game on the play screen. The server works out every move; this draws the state before
/// the last one, plays the difference as animations, and then offers what the new state allows.
/// Whatever changes the board asks for such an update cycle rather than drawing by itself.
class GameboardController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::BoardLettersBuilder* boardLettersBuilder MEMBER boardLettersBuilder_)
  Q_PROPERTY(tavlin::RackLettersBuilder* rackLettersBuilder MEMBER rackLettersBuilder_)
  Q_PROPERTY(tavlin::BetBuilder* betBuilder MEMBER betBuilder_)
  Q_PROPERTY(tavlin::PlayerScoreBuilder* playerScoreBuilder MEMBER playerScoreBuilder_)
  Q_PROPERTY(tavlin::PlayerScoreBuilder* opponentScoreBuilder MEMBER opponentScoreBuilder_)
  Q_PROPERTY(tavlin::GameboardFooterManager* footerManager MEMBER footerManager_)
  Q_PROPERTY(tavlin::GameboardView* view MEMBER view_)
  Q_PROPERTY(tavlin::GameboardAnimManager* gameboardAnimManager MEMBER gameboardAnimManager_)
  Q_PROPERTY(tavlin::DeltaAnimator* deltaAnimator MEMBER deltaAnimator_)
  Q_PROPERTY(QList<QQuickItem*> groupToDisableDuringAnimation MEMBER groupToDisableDuringAnimation_)
  Q_PROPERTY(QList<QQuickItem*> scoreIconOverlays MEMBER scoreIconOverlays_)

 public:
  static constexpr auto ADS_VIDEO_FEEDBACK_POPUP_KEY = "VideoFeedbackKey";
  static constexpr auto RewardVideoSpinner = "RewardVideoSpinner";
  static constexpr auto PopupNoVideoAds = "NoVideoAds";

  GameboardController();

  /// The game that the screen was opened with, as the server last described it.
  GameData& Game() const;

  void OnReady() { UpdateNewState(/*showDragAndDrop=*/true); }
  /// Asks for an update cycle, which can begin with the last move's letters flying from the rack.
  void UpdateNewState(bool showDragAndDrop);
  void ReloadGame();
  /// Whether the board is moving, or is about to.
  bool IsAnimating() const { return dataToUpdate_ || playingGameboardAnim_; }
  /// Runs `leave`, after an interstitial if the player has taken a turn that none has followed.
  /// Its placement is the level's name with the suffix.
  void LeaveAfterAd(const QString& placementSuffix, Action leave);
  /// Null for an empty cell and beyond the edge.
  LetterBuilder* GetLetterAt(int w, int h) const;

  Q_INVOKABLE void PlayWord();
  Q_INVOKABLE void SkipTurn();
  Q_INVOKABLE void Cancel();
  Q_INVOKABLE void Shuffle();
  Q_INVOKABLE void AskToResign();
  Q_INVOKABLE void OnClickUseHint();
  Q_INVOKABLE void ClickUseAutoplay();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The update cycle: gameboard_controller.cpp.
  void Redraw() { UpdateNewState(/*showDragAndDrop=*/false); }
  void InitOldState();
  /// Names, pictures and levels of both seats, and whom the footer says the player waits for.
  void ShowPlayers();
  Routine FakeDragAndDrop();
  void AnimateDelta();
  void LaunchGameboardAnim(Action endCallback, double delay = 0.1, bool keepDisable = false);
  void OnGameboardAnimEnds(const GameData& game, bool wasFinished);
  void UpdateGameEvents(const GameData& game);
  void ScreenshotOk(const GameData& game);
  void OnAdClosed();
  void RefreshFriendsIfNew() const;
  static void CancelActiveDragginLetters();

  // Playing, skipping and resigning: gameboard_controller_turns.cpp.
  void Skip();
  void Resign();
  /// For a player without skips. `texts` is the prefix of the popup's text keys.
  void AskToPlayOnOrResign(const QString& key, const QString& texts, Action playOn = {});
  void RemoveGameAndQuit();
  /// `wordLaid` is false for the reply to a skip.
  void PlayServiceSuccess(const std::shared_ptr<dto::PlayWord2ResponseDto>& responseDto,
                          bool wordLaid);
  void OnMoveAccepted(bool wordLaid);
  void OnAfterFirstWordPopupQuit(int versionOfMove);
  void InvalidWordDetected(const QString& code, const QString& word, bool stateChanged);
  void RefuseInvalidWord(const QString& invalidWord);
  void BadWordGameboardAnimationEnded(const GameData& game);
  void HideScoreIconOverlays();

  // After a refused word: gameboard_controller_jokers.cpp.
  void OfferJokerChoice(const GameData& game);
  void OnAcceptToUseJoker() { UseJoker(/*popupFeedback=*/false); }
  void OnRefuseToUseJoker();
  void ShowJokerOrResign();
  void UseJoker(bool popupFeedback);
  void OnUseJokerServiceSuccess(bool popupFeedback, bool free);
  void OnUseVideo();
  void GetReward();
  void OnVideoRewardFailed();
  Action AskAgainForJoker();
  Action CloseVideoPopupAndAskAgain();

  // Board messages and the end of the game: gameboard_controller_messages.cpp.
  void ShowMessages(const GameData& game);
  void ShowMessagesThenEnd(const GameData& game);
  void ShowBoardMessage(const Action& messagePopupClosed, const GameData& game);
  void ShowBoardMessageGameNotFinished(const Action& followUp, const GameData& game);
  void ShowBoardMessageGameFinished(const Action& followUp, const GameData& game);
  void ShowCancelOffer(const Action& followUp, int price);
  void AfterShowBoardMessage(const GameData& game);
  void ScreenshotEndOk(const GameData& game);

  // Reloading, and what sets it off: gameboard_controller_reload.cpp.
  void LoadGameSuccess(const std::shared_ptr<GameData>& responseDto);
  void OnResponseError(const std::shared_ptr<dto::ErrorResponseDto>& errRespDto);
  /// Of a move or a help, which changes the game; `unknown` is the text for no answer at all.
  void OnActError(const QString& unknown, const std::shared_ptr<dto::ErrorResponseDto>& error);
  /// After the reload that follows an act whose answer is awaited.
  void TellAwaitedAct();
  auto ActError(const char* unknown) {
    return Weak(this, [this, unknown](const auto& error) { OnActError(unknown, error); });
  }
  void GamesUpdated();
  void CheckTiming();
  /// Nothing tells the board that an opponent has sat down, nor, without push, of their moves: it
  /// asks.
  void LookUnasked();
  /// A reload without a spinner, which leaves the letters alone unless there is a move to draw.
  void LookAtGame();
  void ScheduleGameRefreshIfNecessary();
  void UnscheduleGameRefresh() { waitAndUpdateAiGame_.Stop(); }

  // Hint and automatic play: gameboard_controller_help.cpp.
  bool ShowGameHintTuto();
  bool ShowGameAutoplayTuto();
  bool CanShowFreeHelpTuto() const;
  void ShowGameHelpUnlock(const GameData& game);
  void UseHint();
  void OnUseHintServiceSuccess(const std::shared_ptr<dto::UseHintResponseDto>& reply);
  void DisplayGameHint(const GameData& game);
  void UseAutoplay();
  Routine WaiterUseAutoPlay(qint64 gameId, int version);
  void OnUseAutoplayServiceSuccess(const std::shared_ptr<dto::UseAutoPlayResponseDto>& reply);
  void DisplayGameAutoplay(const GameData& game);
  void OnHelpGiven(const ActNews& news);
  void OnVideoRewardNews(RewardAdsCategory category, int jokers);
  bool CanLay(const dto::List<dto::LetterDto>& letters) const;
  void DropAutoplayLetters(const dto::List<dto::LetterDto>& letters);

  qint64 GameId() const { return Game().info.OrEmpty().id; }
  int Version() const { return Game().newState.OrEmpty().version; }

  BoardLettersBuilder* boardLettersBuilder_ = nullptr;
  RackLettersBuilder* rackLettersBuilder_ = nullptr;
  BetBuilder* betBuilder_ = nullptr;
  PlayerScoreBuilder* playerScoreBuilder_ = nullptr;
  PlayerScoreBuilder* opponentScoreBuilder_ = nullptr;
  GameboardFooterManager* footerManager_ = nullptr;
  GameboardView* view_ = nullptr;
  GameboardAnimManager* gameboardAnimManager_ = nullptr;
  DeltaAnimator* deltaAnimator_ = nullptr;
  QList<QQuickItem*> groupToDisableDuringAnimation_;
  QList<QQuickItem*> scoreIconOverlays_;

  /// Held, since the app's context moves on to the next game while this screen still stands.
  std::shared_ptr<GameContext> context_;
  RoutineHandle waitAndUpdateAiGame_;
  /// When the board last asked for its game or heard of it, in real time.
  double lookedAt_ = 0;
  /// The opponent that the games list told of when the board last looked for them.
  QString listedOpponentLookedFor_;
  Action afterAd_;
  /// The version of the game that the server sent in answer to the player's own move, whose gain
  /// is still to be counted. A game shown again or loaded has its gain in the purse already.
  std::optional<int> gainDueAt_;

  bool dataToUpdate_ = false;
  /// The replay of the last move is done, or not wanted.
  bool dragAndDropFaked_ = false;
  bool playingGameboardAnim_ = false;
  bool isGameFinished_ = false;
  bool isReloading_ = false;
  /// Of an act whose answer is awaited: its words, and the version it was asked on. The reload
  /// after it tells whether the board shows it done.
  QString awaitedAct_;
  int awaitedVersion_ = 0;
  /// The turn's time limit has set off its one reload.
  bool inCheckProcess_ = false;
  /// The player has taken a turn for which no interstitial was offered yet.
  bool userDoSkipOrPlay_ = false;
  bool hasSeenHintTuto_ = false;
  bool hasSeenAutoplayTuto_ = false;
  bool hasSeenUnlockHelp_ = false;
};

}  // namespace tavlin
