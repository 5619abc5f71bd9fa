#include "game_board/letters/live_score_icon.h"

#include "engine/scene/qml_type.h"
#include "foundation/colors/color_util.h"
#include "foundation/localization/locale_utils.h"

namespace tavlin {

TAVLIN_QML_TYPE(IconChangeColor)
TAVLIN_QML_TYPE(MovePopupIconOnLetter)
TAVLIN_QML_TYPE(IconScore)

void IconChangeColor::ChangeColor(EPlayerColor playerColor) {
  SetColor(object(), ColorUtil::GetRealColor(playerColor));
}

void MovePopupIconOnLetter::MoveIcon(QQuickItem* elementToMoveOn, int letterW,
                                     EPlayerColor playerColor, EPlayerColor opponentColor) {
  // Appearing again restarts the animation.
  SetActive(object(), false);
  SetActive(object(), true);
  ChangeColorOwner(playerColor, opponentColor);
  ResizeIcon(letterW);
  const QPointF corner(mirrored_ ? 0 : elementToMoveOn->width(),
                       iconPositivePoint ? elementToMoveOn->height() : 0);
  object()->setPosition(elementToMoveOn->mapToItem(object()->parentItem(), corner));
}

bool MovePopupIconOnLetter::ChangeColorOwner(EPlayerColor playerColor, EPlayerColor opponentColor) {
  const std::pair colors(playerColor, opponentColor);
  if (std::exchange(colors_, colors) == colors) return false;
  anim_->ChangeColor(iconPositivePoint ? opponentColor : playerColor);
  return true;
}

void MovePopupIconOnLetter::ResizeIcon(int letterW) {
  mirrored_ = letterW >= boardBuilder_->width() - 2;
  emit mirroredChanged();
}

void IconScore::Score(int score) {
  const bool taken = GetComponent<MovePopupIconOnLetter>()->iconPositivePoint;
  scoreIcon_->SetText(Format(taken ? "- {0}" : "+ {0}", score));
}

void IconScore::Victory() { scoreIcon_->SetText(LocaleUtils::Get("Txt.Popup.LiceScore.Victory")); }

}  // namespace tavlin

#include "moc_live_score_icon.cpp"
