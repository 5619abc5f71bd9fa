#pragma once

#include "game_board/popups/popup_wrong_word_controller.h"

namespace tavlin {

/// After a newcomer's refused word: tells, in turn, which words count and which do not.
class PopupFirstWrongWordController : public PopupWrongWordController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* buttonText MEMBER buttonText_)
  Q_PROPERTY(QQuickItem* validWordsText MEMBER validWordsText_)
  Q_PROPERTY(QQuickItem* invalidWordsText MEMBER invalidWordsText_)

 public:
  static constexpr auto KEY = "PopupFirstWrongWordController";

  void Configure(Action onClick, const QString& word, EPlayerColor color, bool useFreeJoker);
  Q_INVOKABLE void OnClick() { Choose(onClick_); }

 private:
  Label* buttonText_ = nullptr;
  SceneObject* validWordsText_ = nullptr;
  SceneObject* invalidWordsText_ = nullptr;
  Action onClick_;
};

}  // namespace tavlin
