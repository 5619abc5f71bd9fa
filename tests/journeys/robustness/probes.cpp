/*
 * Answers what a player could do at this moment, from the live scene and not from what a test
 * expects. IsReachable casts a ray at an object's middle, AwaitsMove judges the board, and
 * TryToLay asks both again before each tile. OutwaitSpinner runs frames until input gets through.
 */
#include "journeys/robustness/probes.h"

#include "engine/input/pointer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "game_board/screen/gameboard_controller.h"
#include "shell/app_root/tavlin_app_root.h"
#include "support/game_steps.h"

namespace tavlin::test {

QPointF CentreOf(SceneObject* object) { return WorldRect(object).center(); }

bool IsReachable(SceneObject* object) {
  if (!object) return false;
  const SceneObject* hit = Raycast(Stage::Instance().canvas(), CentreOf(object));
  // The ray may hit a child, such as a label on a button, which counts as the button.
  return (hit == object || object->isAncestorOf(hit)) && hit->isEnabled();
}

bool AwaitsMove(App& app) {
  if (app.Level() != "Gameboard" || !app.PopupKey().isEmpty()) return false;
  const auto* board =
      GetComponentInChildren<GameboardController>(TavlinAppRoot::Root()->CurrentView());
  const GameData& game = board->Game();
  // The addresses are compared, so a board still holding an earlier copy of the game does not
  // count.
  return &game == CurrentGame().get() && !board->IsAnimating() && !IsFinished(game) &&
         (IsYourTurn(game) || IsLocal(game));
}

bool TryToLay(App& app, const server::Tiles& tiles) {
  return std::ranges::all_of(tiles, [&](const server::Tile& tile) {
    // Stops at the first failure and leaves the tiles already laid on the board.
    SceneObject* slot = AwaitsMove(app) ? SlotWith(tile.letter) : nullptr;
    if (!IsReachable(slot)) return false;
    app.Drag(CentreOf(slot), CentreOf(Cell(tile.x, tile.y)), 2);
    // The rack closes its gap.
    app.Advance(0.3, 0.1);
    return true;
  });
}

void OutwaitSpinner(App& app) {
  // These two lie above the spinner, which rightly waits for the player.
  const auto can_act = [&] {
    return BlocksRaycasts(FindWithTag("Canvas")) || app.Shows("accountChooser") ||
           app.Shows("closeAd");
  };
  if (app.AdvanceUntil(can_act, 30)) return;
  throw Error(Format("Stuck behind a spinner on \"{0}\" with popup \"{1}\":\n{2}", app.Level(),
                     app.PopupKey(), app.Text()));
}

int Knob(const char* variable, int usual) {
  // A variable that is set but holds no number gives 0, not the usual value.
  return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

}  // namespace tavlin::test
