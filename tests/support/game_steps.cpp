/*
 * Plays games on the real board and holds what it shows against the server's rules.
 * `ServerPosition` turns the app's game data into the server's form and `ShownPosition` reads the
 * same from the tiles on screen, so the two can be compared. Moves are searched on the former,
 * laid by dragging tiles, and sent with a check of the score preview. `PlayBestMove` joins these
 * steps into one turn, starting with `WaitForTurn`, and `PlayToEnd` repeats it.
 */
#include "support/game_steps.h"

#include <gtest/gtest.h>

#include "engine/scene/rect_transform.h"
#include "game_board/cells/cell_container.h"
#include "game_board/game_data/table_position.h"
#include "game_board/letters/board_letters_builder.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/letters/letter_object.h"
#include "game_board/letters/letter_state.h"
#include "game_board/rack/rack_letters_builder.h"
#include "game_board/screen/gameboard_controller.h"
#include "home/launcher/game_launcher_service.h"
#include "local_server/rules/move_search.h"
#include "local_server/words/word_list.h"
#include "protocol/board_layout.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin::test {
namespace {

// The time-out of the waits on games and animations, in place of the default of 20.
constexpr double kPatience = 60;

template <typename T>
T* OnScreen() {
  // Searches the current view anew at each call, so no pointer outlives a change of screen.
  // Callers that use the result unchecked need the board in view.
  return GetComponentInChildren<T>(TavlinAppRoot::Root()->CurrentView());
}

bool IsAnimating() {
  const auto* controller = OnScreen<GameboardController>();
  // Without a board this is false, so a wait for stillness means something only once the level is
  // in view.
  return controller && controller->IsAnimating();
}

char LetterOf(const QString& text) { return text.at(0).toLatin1(); }

// Follows the language of the current game, so there must be one.
const server::WordList& Words() {
  return server::WordList::For(CurrentGame()->info->locale.toStdString());
}

/// Closes one of the things that come between two turns; false when there is none.
bool CloseInterruption(App& app) {
  const QString popup = app.PopupKey();
  if (app.Shows("closeAd")) {
    app.Click("closeAd");
  } else if (popup.startsWith("Gameboard_Message_") || popup.startsWith("PopupUnlock")) {
    app.Click(popup + "/valid");
    // Waits for another key, not for an empty one: when the next message follows at once, this one
    // still counts as closed.
    app.Await(
        "the message to close", [&] { return app.PopupKey() != popup; }, kPatience);
  } else if (popup == "EditName") {
    // A guest is asked at the fourth visit of a board, which a relaunch may reach at any turn.
    app.Click("EditName/cancel");
    app.WaitUntilGone("EditName");
  } else {
    return false;
  }
  return true;
}

}  // namespace

void StartGame(App& app, GameType type, const QString& opponent, const QString& bet_id) {
  GameLauncherService::Instance().CreateGameAndStart(type, opponent, bet_id);
  WaitForBoard(app);
}

void OpenGame(App& app, std::optional<qint64> game_id) {
  const SvcPlayerGames& games = SvcPlayerGames::Instance();
  app.Await(
      "the list of games", [&] { return games.IsAvailable(); }, kPatience);
  // Without an id, the first game awaiting the player's move is opened, so there must be one.
  GameLauncherService::Instance().LoadGameAndStart(game_id ? *game_id
                                                           : games.Data()->yourMoves.at(0)->id);
  WaitForBoard(app);
}

void WaitForBoard(App& app) {
  app.Settle();
  app.WaitForLevel("Gameboard");
  app.Await(
      "the board to stand still", [] { return !IsAnimating(); }, kPatience);
}

void WaitForTurn(App& app) {
  const auto is_turn = [] {
    const GameData& game = *CurrentGame();
    // A local game counts as the player's turn whoever is active.
    return !IsAnimating() && (IsYourTurn(game) || IsLocal(game) || IsFinished(game));
  };
  do {
    // An advertisement may come before the turn does, so its button ends the wait too and the loop
    // can close it.
    app.Await(
        "the turn", [&] { return is_turn() || app.Shows("closeAd"); }, kPatience);
    // A finished game returns at once and leaves its popups open for the caller.
    if (IsFinished(*CurrentGame())) return;
    app.Settle();
  } while (CloseInterruption(app) || !is_turn());
}

SceneObject* RackSlot(int index) {
  return OnScreen<RackLettersBuilder>()->GetLettersContainers().at(index)->object();
}

SceneObject* SlotWith(char letter) {
  // The first match is taken when the rack holds a letter twice; empty slots have no tile and are
  // skipped.
  for (const auto* slot : OnScreen<RackLettersBuilder>()->GetLettersContainers()) {
    const LetterBuilder* tile = slot->containedLetterBuilder();
    if (tile && LetterOf(tile->letter()) == letter) return slot->object();
  }
  return nullptr;
}

SceneObject* Cell(int x, int y) {
  return OnScreen<BoardLettersBuilder>()->GetContainer(x, y)->object();
}

server::Position ServerPosition(const GameData& game) {
  const TablePosition table = TablePosition::Of(game);
  // Keeps the table's order. `PlayBestMove` compares this rack with the sorted one of
  // `ShownPosition`, so the table has to list its letters in ascending order.
  server::Position position{.rack = table.rack.join("").toStdString(),
                            .active = game.newState->activePlayer,
                            .scores = table.scores,
                            .stars = table.stars};
  for (const auto& [cell, letter] : table.board) {
    position.board.Put({cell.first, cell.second, LetterOf(letter.text)}, letter.owner);
  }
  return position;
}

server::Position ShownPosition() {
  server::Position position;
  for (const auto* tile :
       GetComponentsInChildren<LetterObject>(TavlinAppRoot::Root()->CurrentView())) {
    const LetterState& state = *tile->letterState();
    const char letter = LetterOf(tile->letterBuilder()->letter());
    if (state.isOnBoard()) {
      position.board.Put({state.w(), state.h(), letter}, state.owner());
    } else {
      position.rack += letter;
      // The side to move is known only from the owner of the rack's tiles, so an empty rack leaves
      // the default. Scores and stars aren't filled in either.
      position.active = state.owner();
    }
  }
  // The tiles come in the order of the scene, which dragging may change.
  std::ranges::sort(position.rack);
  return position;
}

void ExpectBoardAndScores(App& app, const server::Position& position) {
  EXPECT_EQ(ShownPosition().board.Text(), position.board.Text());
  for (const int seat : {0, 1}) {
    const QString panel = seat == 0 ? "playerPanel/" : "opponentPanel/";
    EXPECT_EQ(app.Text(panel + "score").toInt(), position.scores[seat]);
    EXPECT_EQ(app.Text(panel + "stars").toInt(), position.stars[seat]);
  }
}

std::vector<server::Move> LegalMoves(const GameData& game) {
  return FindMoves(Words(), ServerPosition(game));
}

server::Tiles Gibberish() {
  const server::Position position = ServerPosition();
  std::string rack = position.rack;
  if (position.board == server::Board()) {
    while (Words().Contains(rack.substr(0, 2))) std::ranges::next_permutation(rack);
    // Permuting the rack brings other letters to its front until the first two make no word. They
    // go side by side in row 4.
    return {{4, 4, rack[0]}, {5, 4, rack[1]}};
  }
  for (int y = 0; y < board_layout::kSize; ++y) {
    // Leaves room for the second tile at x + 1.
    for (int x = 0; x + 1 < board_layout::kSize; ++x) {
      for (size_t i = 0; i < rack.size(); ++i) {
        for (size_t j = 0; j < rack.size(); ++j) {
          const server::Tiles tiles{{x, y, rack[i]}, {x + 1, y, rack[j]}};
          // Equal indices would use one tile twice, though two tiles with the same letter are
          // fine. A result from `CheckPlacement` means that the placement is refused.
          if (i == j || server::CheckPlacement(position.board, tiles)) continue;
          // Crossing words count too, so a single one that the list lacks is enough.
          const auto words = server::ScoreMove(position, tiles).words;
          if (!std::ranges::all_of(words, [](const auto& word) { return Words().Contains(word); }))
            return tiles;
        }
      }
    }
  }
  throw Error("Every placement of two letters makes words");
}

void LayWord(App& app, const server::Tiles& tiles) {
  for (const server::Tile& tile : tiles) {
    // Looked up for each tile, as the rack moves up after every drag.
    SceneObject* slot = SlotWith(tile.letter);
    if (!slot) throw Error(Format("The rack has no {0}", tile.letter));
    app.Drag(slot, Cell(tile.x, tile.y));
    // The rack closes its gap.
    app.Advance(0.3);
  }
}

void SendLaidMove(App& app, const std::function<void()>& lay, const std::string& what) {
  // Shares `preview` with the points, so it has to be a value that no score takes.
  constexpr int kVictory = -1;
  // Taken before anything is laid: the answer changes the scores and may pass the turn, and
  // `before.active` still names who moved.
  const server::Position before = ServerPosition();
  const int version = CurrentGame()->newState->version;

  int preview = 0;
  // Ends both connections when the function returns, before `preview`, which their lambdas write
  // to, goes away.
  const QObject listener;
  const auto* board = OnScreen<BoardLettersBuilder>();
  QObject::connect(board, &BoardLettersBuilder::iconScore, &listener,
                   [&](int points) { preview = points; });
  QObject::connect(board, &BoardLettersBuilder::victoryLiveScore, &listener,
                   [&] { preview = kVictory; });
  lay();
  const QRectF area = WorldRect(app.Find("board"));
  for (const char* bubble : {"pointsIcon/bubble", "stealIcon/bubble"}) {
    if (!app.Shows(bubble)) continue;
    const QRectF rect = WorldRect(app.Find(bubble));
    EXPECT_TRUE(area.contains(rect)) << bubble << " off the board after " << what;
    for (const auto* tile : GetComponentsInChildren<LetterBuilder>(app.Find("board"))) {
      // Each tile is shrunk by 1 on every side, so a bubble may touch its edge: a tile from 0 to
      // 50 counts as 1 to 49.
      EXPECT_FALSE(rect.intersects(WorldRect(tile->object()).adjusted(1, 1, -1, -1)))
          << bubble << " over " << tile->letter().toStdString() << " after " << what;
    }
  }
  app.Click("playWord");
  // Any higher version will do, since the opponent's move may already have followed.
  app.Await(
      "the answer to the move", [&] { return CurrentGame()->newState->version > version; },
      kPatience);

  // From 12 to 30 points the preview must have said 18; if the move ended the game, it must have
  // announced the victory instead.
  const int scored = ServerPosition().scores[before.active] - before.scores[before.active];
  EXPECT_EQ(preview, IsFinished(*CurrentGame()) ? kVictory : scored) << what;
}

void SendMove(App& app, const server::Move& move) {
  SendLaidMove(
      app, [&] { LayWord(app, move.tiles); }, FormatTiles(move.tiles));
}

void PlayMove(App& app, const server::Move& move) {
  // The version that the player's own move leads to: from 5 it is 6.
  const int version = CurrentGame()->newState->version + 1;
  SendMove(app, move);
  // Version 7 would be the next turn, whose animations could keep the board moving, so its arrival
  // ends the wait as well.
  app.Await(
      "the move's animations",
      [&] { return !IsAnimating() || CurrentGame()->newState->version > version; }, kPatience);
}

void SkipTurn(App& app) {
  app.Click("skip");
  app.Click("SkipConfirm/valid");
  WaitForBoard(app);
}

void PlayBestMove(App& app) {
  WaitForTurn(app);
  // The game may have ended during the wait.
  if (IsFinished(*CurrentGame())) return;

  // Compared before the move, so a board that has drifted from the data shows at the turn where it
  // happens.
  const server::Position shown = ShownPosition();
  const server::Position real = ServerPosition();
  EXPECT_EQ(shown.board.Text(), real.board.Text());
  EXPECT_EQ(shown.rack, real.rack);
  EXPECT_EQ(shown.active, real.active);

  if (const auto moves = LegalMoves(); moves.empty()) {
    SkipTurn(app);
  } else {
    // Takes the first move in the order of `FindMoves`.
    PlayMove(app, moves.front());
  }
}

void PlayToEnd(App& app) {
  while (!IsFinished(*CurrentGame())) PlayBestMove(app);
}

}  // namespace tavlin::test
