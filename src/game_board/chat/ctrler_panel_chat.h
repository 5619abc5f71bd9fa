#pragma once

#include <QQmlComponent>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "game_board/chat/i_chat_room.h"
#include "protocol/dto/values.h"
#include "shell/levels/side_panel.h"

namespace tavlin {

class ChatRoomService;
class GameContext;
class GameboardFooterManager;

/// The side panel in which the two players of the open game write to each other. While it is shown,
/// whatever arrives is marked as read.
class CtrlerPanelChat : public Component, public ISidePanel {
  Q_OBJECT
  Q_PROPERTY(int maxMessagesNumber MEMBER maxMessagesNumber_)
  Q_PROPERTY(tavlin::Toggle* tglBlock MEMBER tglBlock_)
  Q_PROPERTY(tavlin::Animator* animatorBlockedByPlayer MEMBER animatorBlockedByPlayer_)
  Q_PROPERTY(tavlin::Label* textBlockedByPlayer MEMBER textBlockedByPlayer_)
  Q_PROPERTY(QQuickItem* containerBlockedByAdmin MEMBER containerBlockedByAdmin_)
  Q_PROPERTY(tavlin::Label* textBlockedByAdmin MEMBER textBlockedByAdmin_)
  Q_PROPERTY(tavlin::ScrollRect* scrollMessagesList MEMBER scrollMessagesList_)
  Q_PROPERTY(QQmlComponent* tplChatPlayerEntry MEMBER tplChatPlayerEntry_)
  Q_PROPERTY(QQmlComponent* tplChatOpponentEntry MEMBER tplChatOpponentEntry_)
  Q_PROPERTY(tavlin::InputField* input MEMBER input_)
  Q_PROPERTY(tavlin::Animator* animatorOpenChat MEMBER animatorOpenChat_)
  Q_PROPERTY(tavlin::GameboardFooterManager* footerManager MEMBER footerManager_)
  Q_PROPERTY(QQuickItem* trash MEMBER trash_)
  Q_PROPERTY(tavlin::Label* textAbandon MEMBER textAbandon_)
  Q_PROPERTY(tavlin::AudioSource* sendSound MEMBER sendSound_)

 public:
  bool IsShown() const override;
  /// Does nothing in a game without a chat.
  Q_INVOKABLE void Show() override;
  Q_INVOKABLE void Hide() override;

  /// For the end of editing; only an edit that the player confirmed is sent.
  Q_INVOKABLE void OnSubmitMessage(const QString& messageContent);
  Q_INVOKABLE void OnToggleActiveChat(bool isActive);
  Q_INVOKABLE void HandleButtonResign();
  Q_INVOKABLE void TrashHistoric();
  /// Keeps the newest message in view.
  Q_INVOKABLE void CheckContentSize();

 protected:
  void Start() override;

 private:
  void Shown();
  void ShowResignText();
  void Subscribe(IChatRoom& room);

  void OnNewMessage(IChatRoom&, const ChatMessagePtr& message);
  void OnNewMessageList(IChatRoom&, const ChatMessages& messages);
  void OnBlockedStatusChanged();
  void OnChatMessagesLoaded();
  void MarkReadIfShown();

  void SetBlockedStatus();
  /// A switch, the opponent's private account or a block of one player by the other: only the
  /// server knows which, so until its answer the notice names no reason.
  void AskWhyBlocked();
  /// After a change of the blockers or of the room, the reason found before may no longer hold.
  void ForgetWhyBlocked();
  void ShowBlockedByPlayer(const char* key);
  /// Destroys all bubbles but the last `kept`.
  void ClearMessages(int kept = 0);
  void DisplayMessage(const ChatMessagePtr& message);
  void DisplayMessages();

  int maxMessagesNumber_ = 100;
  Toggle* tglBlock_ = nullptr;
  Animator* animatorBlockedByPlayer_ = nullptr;
  Label* textBlockedByPlayer_ = nullptr;
  SceneObject* containerBlockedByAdmin_ = nullptr;
  Label* textBlockedByAdmin_ = nullptr;
  ScrollRect* scrollMessagesList_ = nullptr;
  QQmlComponent* tplChatPlayerEntry_ = nullptr;
  QQmlComponent* tplChatOpponentEntry_ = nullptr;
  InputField* input_ = nullptr;
  Animator* animatorOpenChat_ = nullptr;
  GameboardFooterManager* footerManager_ = nullptr;
  SceneObject* trash_ = nullptr;
  Label* textAbandon_ = nullptr;
  AudioSource* sendSound_ = nullptr;

  /// That of the game on the board, which outlives the app's moving on to another.
  std::shared_ptr<GameContext> context_;
  dto::Ref<dto::GameInfo> gameInfo_;
  ChatRoomService* svcChatRoom_ = nullptr;
  QColor colPlayer_;
  QColor colOpponent_;
  /// The notice for a block by a player, once the server has said which it is.
  const char* blockReason_ = nullptr;
  bool askingBlockReason_ = false;
  /// The server has told of the blockers again: the reason is asked anew, and shown until then.
  bool reasonStale_ = false;
  /// Counts the questions, so that an answer given for an earlier state is left aside.
  int blockReasonQuestion_ = 0;
};

}  // namespace tavlin
