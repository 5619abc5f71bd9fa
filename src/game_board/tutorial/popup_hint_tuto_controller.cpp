/*
 * Colours the hint button for the player and words both the button and the bubble for a free or a
 * paid hint.
 */
#include "game_board/tutorial/popup_hint_tuto_controller.h"

#include "foundation/colors/color_util.h"
#include "foundation/localization/locale_utils.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupHintTutoController)

void PopupHintTutoController::SetPlayerInfo(EPlayerColor color, bool hasFreeHint) {
  using namespace LabelKeyConstants;
  const int cost = SvcConfigManager::Instance().HintCost();
  SetColor(hintButton_, ColorUtil::GetRealColor(color));
  // Inactive children are searched too, so the text can be set while the label is hidden. Both
  // wordings get the cost as their argument.
  GetComponentInChildren<Label>(hintButton_, Search::kIncludeInactive)
      ->SetText(LocaleUtils::Get(hasFreeHint ? BTN_GAMEBOARD_FREE_HINT : BTN_GAMEBOARD_HINT, cost));
  bubbleText_->SetText(
      LocaleUtils::Get(hasFreeHint ? GAMEBOARD_FREE_HINT_TUTO : GAMEBOARD_HINT_TUTO, cost));
}

}  // namespace tavlin

#include "moc_popup_hint_tuto_controller.cpp"
