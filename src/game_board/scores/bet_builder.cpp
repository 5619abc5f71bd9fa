#include "game_board/scores/bet_builder.h"

#include "engine/core/format.h"
#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(BetBuilder)

void BetBuilder::SetGain(int value) {
  gainText_->SetText(ToText(value));
  SetActive(object(), value > 0);
}

}  // namespace tavlin

#include "moc_bet_builder.cpp"
