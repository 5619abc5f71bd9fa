#include "game_board/screen/gameboard_menu_panel.h"

namespace tavlin {

TAVLIN_QML_TYPE(GameboardMenuPanel)

}  // namespace tavlin

#include "moc_gameboard_menu_panel.cpp"
