#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game_board/chat/chat_message.h"

namespace tavlin {

/// One bubble of the chat. It shows how the sending goes, and a click resends a failed message.
class CtrlerListEntryChat : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* imgArrow MEMBER imgArrow_)
  Q_PROPERTY(QQuickItem* imgBubble MEMBER imgBubble_)
  Q_PROPERTY(tavlin::Label* textMsg MEMBER textMsg_)
  Q_PROPERTY(tavlin::Label* textMsgInfo MEMBER textMsgInfo_)
  Q_PROPERTY(bool failed MEMBER failed_ NOTIFY failedChanged)

 public:
  QColor Color() const { return ColorOf(imgBubble_); }
  void SetColor(const QColor& color);
  const ChatMessagePtr& Message() const { return message_; }
  void SetMessage(ChatMessagePtr message);

  Q_INVOKABLE void OnClick();

 signals:
  void failedChanged();

 private:
  void OnStatusChanged(ChatMessageStatus status);

  SceneObject* imgArrow_ = nullptr;
  SceneObject* imgBubble_ = nullptr;
  Label* textMsg_ = nullptr;
  Label* textMsgInfo_ = nullptr;
  ChatMessagePtr message_;
  bool failed_ = false;
};

}  // namespace tavlin
