/*
 * Writes the gain into its label, then shows the whole object only for values above zero.
 */
#include "game_board/scores/bet_builder.h"

#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"

namespace tavlin {

TAVLIN_QML_TYPE(BetBuilder)

void BetBuilder::SetGain(int value) {
  gainText_->SetText(LocaleUtils::Shown(value));
  SetActive(object(), value > 0);
}

}  // namespace tavlin

#include "moc_bet_builder.cpp"
