#pragma once

#include "game_board/popups/popup_wrong_word_controller.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

/// After a refused word: try again for a joker or a video, get more jokers, or pass.
class PopupWrongWordUseJokersController : public PopupWrongWordController {
  Q_OBJECT
  Q_PROPERTY(tavlin::UiLocalize* remainingSingular MEMBER remainingSingular_)
  Q_PROPERTY(tavlin::UiLocalize* remainingPlural MEMBER remainingPlural_)
  Q_PROPERTY(tavlin::UiLocalize* remainingNone MEMBER remainingNone_)
  Q_PROPERTY(QQuickItem* refusedWordText MEMBER refusedWordText_)
  Q_PROPERTY(QQuickItem* useJokerBlock MEMBER useJokerBlock_)
  Q_PROPERTY(QQuickItem* videoBonusBlock MEMBER videoBonusBlock_)

 public:
  static constexpr auto KEY = "PopupWrongWordUseJokersController";

  /// `onUseFirst` watches the video when there is a bonus, else it uses a joker. It may be empty.
  void Configure(Action onPass, Action onBuy, Action onUseFirst, EPlayerColor color,
                 const QString& word, bool hasVideoBonus);
  void ConfigureRemainingJokersText(int jokerCount);
  void ConfigureButtons(Action onPass, Action onBuy, Action onUseFirst, bool hasVideoBonus);

  Q_INVOKABLE void OnUseJoker();
  Q_INVOKABLE void OnPass();
  Q_INVOKABLE void OnBuy() { Choose(onBuy_); }
  Q_INVOKABLE void OnUseVideoBonus() { Choose(onUseFirst_); }

 private:
  UiLocalize* remainingSingular_ = nullptr;
  UiLocalize* remainingPlural_ = nullptr;
  UiLocalize* remainingNone_ = nullptr;
  SceneObject* refusedWordText_ = nullptr;
  SceneObject* useJokerBlock_ = nullptr;
  SceneObject* videoBonusBlock_ = nullptr;
  Action onPass_;
  Action onBuy_;
  Action onUseFirst_;
};

}  // namespace tavlin
