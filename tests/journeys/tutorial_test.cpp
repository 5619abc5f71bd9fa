/*
 * Plays the tutorial game from its rules through the first word to the closing message, and reads
 * back the words that its sample boards draw. The tutorial's step goes from Started over
 * GameboardExplanationsShown and FirstWordPlaced to BackButtonShown, and the tests compare it
 * after the player's actions to see which of them lead on. StartTutorial takes a new app to the
 * rules, and SketchedWords turns drawn tiles into text for the checks in several languages.
 */
#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "foundation/colors/color_util.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "local_server/words/word_list.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/popups/svc_popup.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

using enum SvcTutorial::TutorialStep;

constexpr auto kRules = "PopupGameboardExplanationsKey";

// Stops with the rules open over the loaded board. Callers that want to play have to click "valid"
// first; the step is still Started until then.
void StartTutorial(App& app) {
  app.SignInAsGuest();
  app.Click("startTutorial");
  app.WaitForPopup(kRules);
  WaitForBoard(app);
  app.Advance(0.4);
}

TEST(TutorialJourney, LeadsFromTheRulesThroughAFirstWordToTheHomeScreen) {
  App app;
  StartTutorial(app);
  app.Screenshot("tutorial_rules");
  EXPECT_EQ(app.CutOffTexts(), QStringList());
  EXPECT_EQ(SvcTutorial::GetStep(), Started);

  app.Click("valid");
  app.WaitFor("initialPlay");
  app.Advance(0.4);
  app.Screenshot("tutorial_first_move");
  EXPECT_EQ(SvcTutorial::GetStep(), GameboardExplanationsShown);
  app.Back();
  app.Settle();
  // Before the first word there is no way out of the tutorial: no back button, and the back key
  // leaves the player on the board.
  EXPECT_FALSE(app.Shows("back"));
  ASSERT_EQ(app.Level(), "Gameboard");

  PlayMove(app, LegalMoves().front());
  app.WaitFor("afterFirstWord");
  // The opponent waits for the player to read on.
  app.Advance(8);
  app.Screenshot("tutorial_after_first_word");
  EXPECT_EQ(SvcTutorial::GetStep(), FirstWordPlaced);
  EXPECT_FALSE(IsYourTurn(*CurrentGame()));

  // Closing the praise lets the opponent move, which gives the turn back for the second word. That
  // word brings the back button, and no praise again.
  app.Click("afterFirstWord/valid");
  app.WaitUntilGone("afterFirstWord");
  PlayBestMove(app);
  EXPECT_EQ(SvcTutorial::GetStep(), BackButtonShown);
  EXPECT_FALSE(app.Shows("afterFirstWord"));

  WaitForTurn(app);
  app.Click("back");
  app.WaitForPopup("LastTutoMessagePopupKey");
  app.Advance(0.8);
  app.Screenshot("tutorial_end");
  app.Click("valid");
  // Neither a step nor a pending game may remain, since a pending one would be resumed at the next
  // launch.
  EXPECT_FALSE(SvcTutorial::GetStep() || SvcTutorial::Instance().GetPendingTutorialGame());
}

// The tutorial's joker is a gift: the player keeps every joker they had.
TEST(TutorialJourney, ItsFreeJokerLeavesThePlayersJokersAsTheyWere) {
  App app;
  StartTutorial(app);
  app.Click("valid");
  app.Advance(0.5);
  const int jokers = SvcPlayerInventory::Instance().JokerCount();
  // With no jokers at all, an unchanged count would not show that the joker was free.
  ASSERT_GT(jokers, 0);

  LayWord(app, Gibberish());
  app.Click("playWord");
  app.WaitForPopup("PopupFirstWrongWordController");
  app.Click("useJoker");
  WaitForTurn(app);
  // Shows that a joker was really played, so that the equal count below means it cost nothing.
  EXPECT_EQ(app.http().Count("/play/joker"), 1);
  EXPECT_EQ(SvcPlayerInventory::Instance().JokerCount(), jokers);
}

// With a game on the server before it, the tutorial's seats are neither pink nor blue.
TEST(TutorialJourney, ItsPraiseForTheFirstWordDrawsBothWordsInTheSeatColours) {
  App app;
  ArriveHome(app);
  // This game must be on the server before the tutorial begins, as it is what shifts the colours
  // of the seats.
  RemotePlayer(app, "Rita").Invite();
  app.Click("startTutorial");
  app.WaitForPopup(kRules);
  WaitForBoard(app);
  app.Click("valid");
  app.Advance(0.5);
  PlayMove(app, LegalMoves().front());
  app.WaitFor("afterFirstWord");
  app.Advance(3);
  app.Screenshot("tutorial_after_first_word_other_seats");

  const GameData& game = *CurrentGame();
  // In the usual colours the checks below would also pass for a drawing with fixed colours.
  ASSERT_NE(Me(game).color, "PINK");
  const auto color = [&](const QString& tile) {
    return app.Find("afterFirstWord/" + tile)->property("color").value<QColor>().name();
  };
  // One tile stands for each word: "P" for the player's, "l" for the opponent's.
  EXPECT_EQ(color("sketchTile_P"), ColorUtil::GetRealColor(Me(game).color).name());
  EXPECT_EQ(color("sketchTile_l"), ColorUtil::GetRealColor(Opponent(game).color).name());
}

TEST(TutorialJourney, ASkipIsNoFirstWordAndThePraiseWaitsForOne) {
  App app;
  StartTutorial(app);
  app.Click("valid");
  app.Advance(0.5);

  SkipTurn(app);
  app.Advance(3);
  EXPECT_FALSE(app.Shows("afterFirstWord"));
  EXPECT_EQ(SvcTutorial::GetStep(), GameboardExplanationsShown);

  // Nor does the computer's answer to it lead past the praise.
  WaitForTurn(app);
  EXPECT_EQ(SvcTutorial::GetStep(), GameboardExplanationsShown);
  EXPECT_FALSE(app.Shows("back"));
  PlayMove(app, LegalMoves().front());
  app.WaitFor("afterFirstWord");
  EXPECT_EQ(SvcTutorial::GetStep(), FirstWordPlaced);
}

TEST(TutorialJourney, RulesThatWereDismissedComeBackWithTheGameAtTheNextLaunch) {
  App app;
  StartTutorial(app);
  // Closes the rules without accepting them, so they are still due at the next launch.
  app.Back();
  app.Advance(0.4);
  EXPECT_EQ(app.PopupKey(), "");

  app.Relaunch();
  app.WaitForPopup(kRules);
  // The relaunch has to resume the pending game and not begin a new one.
  EXPECT_EQ(CurrentGame()->info->id, SvcTutorial::Instance().GetPendingTutorialGame());
}

/// The runs of two or more tiles, across and down, in every scrap of board that `path` shows, as
/// they are drawn: by the letters on the tiles and the places of their cells.
QStringList SketchedWords(App& app, const QString& path) {
  // Letters by grid and then by place, with y before x as in the lookup of `letter`.
  QMap<QQuickItem*, QMap<std::pair<qreal, qreal>, QString>> sketches;
  for (Label* label : GetComponentsInChildren<Label>(app.Find(path))) {
    // Climbs from a label to the tile around it. Labels outside a tile, such as a popup's own
    // text, end at null and are skipped.
    QQuickItem* tile = label->parentItem();
    while (tile && !tile->objectName().startsWith("sketchTile_")) tile = tile->parentItem();
    if (!tile || label->text().isEmpty()) continue;
    QQuickItem* cell = tile->parentItem();
    sketches[cell->parentItem()][{cell->y(), cell->x()}] = label->text();
  }
  QStringList words;
  // The grids are sorted by address, so the order of the words is arbitrary; callers may rely on
  // their number and content alone.
  for (QQuickItem* grid : sketches.keys()) {
    QSet<qreal> xs, ys;
    // Empty cells count too, so that a gap stays a gap: with cells at x 0, 50 and 100 and letters
    // at 0 and 100, the middle column parts the two. The places are read from the same items as
    // above and therefore match exactly.
    for (const QQuickItem* cell : grid->childItems()) xs << cell->x(), ys << cell->y();
    QList<qreal> columns(xs.begin(), xs.end()), rows(ys.begin(), ys.end());
    std::ranges::sort(columns);
    std::ranges::sort(rows);
    const auto letter = [&](qsizetype row, qsizetype column) {
      return sketches[grid].value({rows[row], columns[column]});
    };
    const auto collect = [&](qsizetype lines, qsizetype length, bool down) {
      for (qsizetype line = 0; line < lines; ++line) {
        QString run;
        // Goes one past the end, where an empty string closes a run that reaches the edge. In a
        // line of three cells with "A" and "B" in the last two, the run is "AB" after cell 2 and
        // is added at 3.
        for (qsizetype at = 0; at <= length; ++at) {
          const QString shown = at == length ? QString()
                                : down       ? letter(at, line)
                                             : letter(line, at);
          if (!shown.isEmpty()) {
            run += shown;
            continue;
          }
          // A run of one is no word: every tile of a word across is also a run of one going down,
          // unless another word crosses it.
          if (run.size() > 1) words << run;
          run.clear();
        }
      }
    };
    collect(rows.size(), columns.size(), false);
    // Downwards the roles change: the columns are the lines, and the number of rows is their
    // length.
    collect(columns.size(), rows.size(), true);
  }
  return words;
}

class SampleWords : public testing::TestWithParam<const char*> {};

// A player who copies an example lays a word of the game's own language.
TEST_P(SampleWords, OfTheRulesTheFirstWordAndTheHelpAreWordsOfTheLanguage) {
  App app({.locale = GetParam()});
  const auto& list = server::WordList::For(GetParam());
  const auto expect_words = [&](const QString& path, qsizetype count) {
    const QStringList words = SketchedWords(app, path);
    // The number matters as much as the words, because a popup without any tiles would otherwise
    // pass.
    EXPECT_EQ(words.size(), count) << path << ": " << words.join(' ').toStdString();
    for (const QString& word : words) EXPECT_TRUE(list.Contains(word.toStdString())) << word;
  };
  StartTutorial(app);
  expect_words(kRules, 5);
  app.Click("valid");
  app.WaitFor("initialPlay");
  PlayMove(app, LegalMoves().front());
  app.WaitFor("afterFirstWord");
  app.Advance(3);
  expect_words("afterFirstWord", 2);
  app.Click("afterFirstWord/valid");
  app.WaitUntilGone("afterFirstWord");

  // The two help popups are opened directly through the service, without playing up to the point
  // where the game would offer them.
  SvcPopup::Instance().ShowTutoHint({});
  app.WaitForPopup("PopupTutoHintKey");
  app.Advance(0.4);
  expect_words("PopupTutoHintKey", 1);
  SvcPopup::Instance().CloseAllPopupImmediatly();
  SvcPopup::Instance().ShowTutoAutoplay({});
  app.WaitForPopup("PopupTutoAutoplayKey");
  app.Advance(0.4);
  expect_words("PopupTutoAutoplayKey", 2);
}

// The locale selects both the app's language and the server's word list. A further one needs a
// list of its own and sample boards with the same numbers of words: 5, 2, 1 and 2.
INSTANTIATE_TEST_SUITE_P(In, SampleWords, testing::Values("de_DE", "fr_FR"));

}  // namespace
}  // namespace tavlin::test
