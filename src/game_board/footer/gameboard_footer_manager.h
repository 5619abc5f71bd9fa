#pragma once

#include "engine/scene/component.h"
#include "game_board/game_data/game_data_queries.h"

namespace tavlin {

class BoardLettersBuilder;
class GameboardController;
class Label;
class RackLettersBuilder;
class Selectable;

/// The strip under the rack. From the game's data it decides which turn buttons show, or else what
/// the player is waiting for and where to go meanwhile. The buttons call the controller themselves.
class GameboardFooterManager : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* chatPanel MEMBER chatPanel_)
  Q_PROPERTY(QQuickItem* chatCounterPanel MEMBER chatCounterPanel_)
  Q_PROPERTY(tavlin::Label* chatCounterValue MEMBER chatCounterValue_)
  Q_PROPERTY(QQuickItem* newPartyContainer MEMBER newPartyContainer_)
  Q_PROPERTY(QQuickItem* nextPartyContainer MEMBER nextPartyContainer_)
  Q_PROPERTY(QQuickItem* yourTurnPanel MEMBER yourTurnPanel_)
  Q_PROPERTY(QList<QQuickItem*> yourTurnButtons MEMBER yourTurnButtons_)
  Q_PROPERTY(QQuickItem* opponentTurnPanel MEMBER opponentTurnPanel_)
  /// Labels with a `UiLocalize`; the last has a `UiLocalizeCountdown` too.
  Q_PROPERTY(QQuickItem* localizeOpponent MEMBER localizeOpponent_)
  Q_PROPERTY(QQuickItem* localizeNoOpponent MEMBER localizeNoOpponent_)
  Q_PROPERTY(QQuickItem* localizeRemoteAi MEMBER localizeRemoteAi_)
  Q_PROPERTY(QQuickItem* localizeRemoteAiCountdown MEMBER localizeRemoteAiCountdown_)
  Q_PROPERTY(tavlin::Label* playerTimerText MEMBER playerTimerText_)
  Q_PROPERTY(QQuickItem* skipButton MEMBER skipButton_)
  Q_PROPERTY(QQuickItem* cancelButton MEMBER cancelButton_)
  Q_PROPERTY(QQuickItem* shuffleButton MEMBER shuffleButton_)
  Q_PROPERTY(QQuickItem* validateButton MEMBER validateButton_)
  /// Their `color` tints their pictures.
  Q_PROPERTY(tavlin::Selectable* hintButton MEMBER hintButton_)
  Q_PROPERTY(tavlin::Selectable* autoPlayButton MEMBER autoPlayButton_)
  Q_PROPERTY(QQuickItem* hintPriceContainer MEMBER hintPriceContainer_)
  Q_PROPERTY(QQuickItem* autoplayPriceContainer MEMBER autoplayPriceContainer_)
  Q_PROPERTY(tavlin::RackLettersBuilder* rack MEMBER rack_)
  Q_PROPERTY(tavlin::BoardLettersBuilder* board MEMBER board_)
  Q_PROPERTY(tavlin::GameboardController* gameboardController MEMBER gameboardController_)

 public:
  /// `Initialize` with the game that is open.
  Q_INVOKABLE void Invalidate();
  void Initialize(const GameData* gameDto);

  int ChatCount() const { return chatCount_; }
  void SetChatCount(int count);

  /// Stops the move timer of a flash bet.
  void HideFlashBet();

  /// The footer's animator has the turn buttons out of sight, ready to slide in.
  void ButtonHidden();

  Q_INVOKABLE void OnNewParty();
  Q_INVOKABLE void OnNextParty();
  Q_INVOKABLE void OnClickDictionary();

 protected:
  void Start() override { Invalidate(); }
  void FixedUpdate() override { UpdatePlayerTimer(); }

 private:
  void SetIsFinished(bool finished);
  void SetIsYourTurn(bool yourTurn);
  void SetCanCancel(bool canCancel);
  void SetCanSendWord(bool canSend);
  void HideCancelSkipButtons();
  void SetButtonsNewAndNextParty();
  void InitHintButton(const GameData& game, const QColor& color);
  void InitAutoPlayButton(const GameData& game, const QColor& color);

  // The line above the buttons: gameboard_footer_manager_status.cpp.
  void SetTextMessage(const GameData& game);
  void DisplayOpponentTurn(const QString& name);
  void DisplayNoOpponentTurn();
  void DisplayRemoteAiTurn(qint64 lastPlayedTimestamp);
  void DisplayFlashBet(const GameData& game);
  void HideOpponentTurnText();
  void UpdatePlayerTimer();

  SceneObject* chatPanel_ = nullptr;
  SceneObject* chatCounterPanel_ = nullptr;
  Label* chatCounterValue_ = nullptr;
  SceneObject* newPartyContainer_ = nullptr;
  SceneObject* nextPartyContainer_ = nullptr;
  SceneObject* yourTurnPanel_ = nullptr;
  QList<QQuickItem*> yourTurnButtons_;
  SceneObject* opponentTurnPanel_ = nullptr;
  SceneObject* localizeOpponent_ = nullptr;
  SceneObject* localizeNoOpponent_ = nullptr;
  SceneObject* localizeRemoteAi_ = nullptr;
  SceneObject* localizeRemoteAiCountdown_ = nullptr;
  Label* playerTimerText_ = nullptr;
  SceneObject* skipButton_ = nullptr;
  SceneObject* cancelButton_ = nullptr;
  SceneObject* shuffleButton_ = nullptr;
  SceneObject* validateButton_ = nullptr;
  Selectable* hintButton_ = nullptr;
  Selectable* autoPlayButton_ = nullptr;
  SceneObject* hintPriceContainer_ = nullptr;
  SceneObject* autoplayPriceContainer_ = nullptr;
  RackLettersBuilder* rack_ = nullptr;
  BoardLettersBuilder* board_ = nullptr;
  GameboardController* gameboardController_ = nullptr;

  int chatCount_ = 0;
  bool showNextGameButtons_ = true;
  bool updatePlayerTimer_ = false;
  /// The seat whose time is counted down, or -1.
  int currentFlashTimerPlayerIndex_ = -1;
};

}  // namespace tavlin
