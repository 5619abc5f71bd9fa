#pragma once

#include "game_board/popups/popup_wrong_word_controller.h"

namespace tavlin {

/// After a newcomer's refused word: tells, in turn, which words count and which do not. A free
/// joker is the only choice; beside a paid one the player may also pass or get more.
class PopupFirstWrongWordController : public PopupWrongWordController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* buttonText MEMBER buttonText_)
  Q_PROPERTY(QQuickItem* validWordsText MEMBER validWordsText_)
  Q_PROPERTY(QQuickItem* invalidWordsText MEMBER invalidWordsText_)
  Q_PROPERTY(QList<QQuickItem*> paidJokerChoices MEMBER paidJokerChoices_)

 public:
  static constexpr auto KEY = "PopupFirstWrongWordController";

  void Configure(Action onClick, Action onPass, Action onBuy, const QString& word,
                 EPlayerColor color, bool useFreeJoker);
  Q_INVOKABLE void OnClick() { Choose(onClick_); }
  Q_INVOKABLE void OnPass();
  Q_INVOKABLE void OnBuy() { Choose(onBuy_); }

 private:
  Label* buttonText_ = nullptr;
  SceneObject* validWordsText_ = nullptr;
  SceneObject* invalidWordsText_ = nullptr;
  QList<QQuickItem*> paidJokerChoices_;
  Action onClick_;
  Action onPass_;
  Action onBuy_;
};

}  // namespace tavlin
