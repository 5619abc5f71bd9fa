// Refused moves, jokers, hints and automatic play.

#include <gmock/gmock.h>

#include "foundation/colors/color_util.h"
#include "foundation/model/app_context.h"
#include "game_board/cells/hint_controller.h"
#include "game_board/game_data/current_game.h"
#include "game_board/popups/popup_wrong_word_controller.h"
#include "game_board/screen/gameboard_controller.h"
#include "protocol/dto/game.h"
#include "protocol/dto/inventory.h"
#include "protocol/dto/moves.h"
#include "protocol/dto/rewards.h"
#include "protocol/pruvel_helper.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/popups/svc_popup.h"
#include "support/bet_steps.h"
#include "support/edited_replies.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

using ::testing::HasSubstr;

// A player with jokers gets this popup for the first refused word and the other one for the next.
// With an empty purse, the other one opens at the first refusal already.
constexpr auto kFirstWrongWord = "PopupFirstWrongWordController";
constexpr auto kWrongWord = "PopupWrongWordUseJokersController";

// Signs in as a guest and leaves the choice of game to the test or to a derived fixture. Derived
// fixtures pass their own options, since the scenario has to be known when the app is built.
class GameHelpJourney : public testing::Test {
 protected:
  explicit GameHelpJourney(AppOptions options = {.scenario = "returning"})
      : app(std::move(options)) {
    app.SignInAsGuest();
  }

  // The count as the client holds it. It can differ from the server's until an answer has come in,
  // so tests let the game settle before they compare.
  static int Jokers() { return SvcPlayerInventory::Instance().JokerCount(); }

  /// Whether the board starts to move within the next seconds.
  bool BoardMoves() {
    // Returns at the first sign of movement. A test that expects stillness therefore spends the
    // whole three seconds of app time here, and whatever it waits for next has had that long to
    // appear.
    const auto* controller = GetComponentInChildren<GameboardController>(app.Find("Gameboard"));
    return app.AdvanceUntil([&] { return controller->IsAnimating(); }, 3);
  }
  /// The board, the rack and its owner as they are shown.
  static std::string Shown() {
    // Joined into one string so that a single comparison covers the board, the rack and the active
    // seat, and a failure prints both states.
    const server::Position shown = ShownPosition();
    return shown.board.Text() + "|" + shown.rack + "|" + std::to_string(shown.active);
  }

  // Needs a board on which the player is to move. The word is marked as bad first and the popup
  // follows; the popup is left open for the test to answer. Which popup comes depends on the purse
  // and on earlier refusals, so the caller names it.
  void PlayGibberish(const QString& until_popup) {
    LayWord(app, Gibberish());
    app.Click("playWord");
    app.WaitFor("badWord");
    app.Advance(0.4);
    app.Screenshot("game_bad_word");
    app.WaitForPopup(until_popup);
  }

  App app;
};

TEST_F(GameHelpJourney, MisplacedLettersAreRefusedWithoutAskingTheServer) {
  StartGame(app, GameType::PASS_AND_PLAY);
  // This puts a first word on the board, and it is the one request to /play/word2 that the count
  // at the end allows. The four misplaced words must add none.
  PlayBestMove(app);
  WaitForTurn(app);
  const server::Position position = ServerPosition();
  const std::pair<std::vector<QPoint>, const char*> cases[] = {
      {{{0, 0}, {1, 1}}, "one row or one column"},
      {{{0, 0}, {2, 0}}, "without gaps"},
      {{{0, 0}}, "join up"},
      {{{8, 8}, {8, 7}}, "must touch"},
  };
  for (const auto& [cells, message] : cases) {
    // The number of tiles laid so far picks the next letter from the rack: the first cell gets
    // rack[0], the second rack[1].
    server::Tiles tiles;
    for (const QPoint cell : cells)
      tiles.push_back({cell.x(), cell.y(), position.rack[tiles.size()]});
    LayWord(app, tiles);
    app.Click("playWord");
    app.Advance(0.4);
    EXPECT_THAT(app.Text("badWord").toStdString(), HasSubstr(message));
    app.Screenshot("game_misplaced");
    // The letters have to be back on the rack before the next case lays them again. The rack read
    // at the start serves all four cases, so it is compared after each one.
    app.WaitUntilGone("badWord");
    app.Advance(0.5);
    EXPECT_EQ(ShownPosition().rack, position.rack);
  }
  EXPECT_EQ(app.http().Count("/play/word2"), 1);
}

// A refusal changes the version and nothing on the board, where the last move stays as it is.
TEST_F(GameHelpJourney, TheServersRefusalOfAMisplacedWordRedrawsNothing) {
  StartGame(app, GameType::PASS_AND_PLAY);
  PlayBestMove(app);
  WaitForTurn(app);
  const std::string shown = Shown();
  // Set up after the opening move, whose reply must stay as it is. The server still judges the
  // word itself; its reply is then given another refusal code and an empty playing state, from
  // which there is nothing to redraw.
  EditReplies<dto::PlayWord2ResponseDto>(app, "/play/word2", [](auto& reply) {
    reply.invalidCode = "4";
    reply.newState->playState = dto::PlayingStateDto{};
  });

  LayWord(app, Gibberish());
  app.Click("playWord");
  app.WaitFor("badWord");
  app.WaitUntilGone("badWord");
  // An animation here would mean that the last move was played again, even if the board looked the
  // same afterwards.
  EXPECT_FALSE(BoardMoves());
  EXPECT_EQ(Shown(), shown);
}

TEST_F(GameHelpJourney, PassingTheDeviceOnARefusedWordIsSpeltInTheColourOfWhoeverLaidIt) {
  StartGame(app, GameType::PASS_AND_PLAY);
  // Seat 0 is refused first and passes the device on, so seat 1 meets the second refusal of the
  // game and with it the other popup.
  for (const int seat : {0, 1}) {
    WaitForTurn(app);
    ASSERT_EQ(CurrentGame()->newState->activePlayer, seat);
    PlayGibberish(seat == 0 ? kFirstWrongWord : kWrongWord);
    app.Screenshot(Format("game_refused_by_seat_{0}", seat));
    // Each tile takes its own picture of the seat's colour, by the name of the colour.
    const QByteArray laid = PlayerAt(*CurrentGame(), seat).color.toLower().toUtf8();
    // The children of refusedWord are the tiles of the word, one for each letter. An empty list
    // would let the loop below pass without checking anything, hence the assertion.
    const QList<QQuickItem*> tiles = Children(app.Find(app.PopupKey() + "/refusedWord"));
    ASSERT_FALSE(tiles.isEmpty());
    for (QQuickItem* tile : tiles) {
      // The letter's controller has a property for each seat colour under its lower-case name: a
      // seat whose colour is PINK is looked up as "pink". The tile must show that colour.
      const auto* letter = GetComponentInChildren<PopupWrongWordUseJokersLetterController>(tile);
      ASSERT_NE(letter, nullptr) << tile->metaObject()->className();
      EXPECT_EQ(tile->property("color").value<QColor>().name(),
                letter->property(laid).value<QColor>().name())
          << seat;
    }
    // Passing gives the turn to the other seat, which the next round of the loop waits for.
    app.Click(app.PopupKey() + "/pass");
    WaitForBoard(app);
  }
}

TEST_F(GameHelpJourney, AnUnknownWordCostsAJokerOrTheTurn) {
  StartGame(app);
  const int jokers = Jokers();
  PlayGibberish(kFirstWrongWord);
  EXPECT_EQ(ShownPosition().board, server::Board());
  // A joker pays for the refused word and the same player stays to move, so the purse is one lower
  // and the turn is unchanged.
  app.Click("useJoker");
  WaitForTurn(app);
  EXPECT_EQ(Jokers(), jokers - 1);

  PlayGibberish(kWrongWord);
  // The word sent after the joker carries the same game version as the joker request did.
  EXPECT_EQ(app.http().Last("/play/word2").Param("gameVer"),
            app.http().Last("/play/joker").Param("gameVer"));
  // Passing costs the turn and no further joker: the purse stays at one less than at the start.
  app.Click("pass");
  WaitForBoard(app);
  EXPECT_FALSE(IsYourTurn(*CurrentGame()));
  EXPECT_EQ(Jokers(), jokers - 1);
}

TEST_F(GameHelpJourney, TheFirstRefusalCanBePassedWithoutSpendingAJoker) {
  StartGame(app);
  const int jokers = Jokers();
  PlayGibberish(kFirstWrongWord);
  // The back key must not close this popup. The player has to choose between the joker and
  // passing.
  app.Back();
  app.Advance(0.4);
  ASSERT_EQ(app.PopupKey(), kFirstWrongWord);

  app.Click(QString(kFirstWrongWord) + "/pass");
  WaitForBoard(app);
  EXPECT_FALSE(IsYourTurn(*CurrentGame()));
  EXPECT_EQ(app.http().Count("/play/joker"), 0);
  // The pass is sent as one skip, and no joker request goes with it.
  EXPECT_EQ(app.http().Count("/play/skip2"), 1);
  EXPECT_EQ(Jokers(), jokers);
}

// A help or a skip changes the game and may cost jokers. When its answers are lost, the player is
// told after one time-out what the reloaded board shows (done), or that the answer is awaited; the
// act is then settled by asking, told as done once the server answers, and the purse and the board
// follow the server's.
class UnansweredHelpJourney;

struct UnansweredHelp {
  // Becomes part of the test's name and of the screenshots' names, so it has to consist of letters
  // and digits and be unique among the cases.
  const char* name;
  // The request whose first answers are lost.
  const char* path;
  // Clicks through to that request. It gets the fixture as an argument because the cases are built
  // before any fixture exists.
  std::function<void(UnansweredHelpJourney&)> act;
  // Part of the text shown while the outcome is still open.
  const char* awaited;
  // Part of the text shown once the outcome is known.
  const char* done;
};

// GoogleTest finds this function by the type of its argument and prints the name in place of the
// struct's raw bytes.
void PrintTo(const UnansweredHelp& help, std::ostream* out) { *out << help.name; }

// The two members are protected in the base. They are made public here because the lambdas of the
// cases are not members of the fixture and could not reach them.
class UnansweredHelpJourney : public GameHelpJourney,
                              public testing::WithParamInterface<UnansweredHelp> {
 public:
  using GameHelpJourney::app;
  using GameHelpJourney::PlayGibberish;
};

TEST_P(UnansweredHelpJourney, TellsWhatTheServerMadeOfItOnceItAnswersAgain) {
  const UnansweredHelp& help = GetParam();
  StartGame(app);
  // Counts the answers still to be lost. The counter goes 2, 1, 0 for the first three requests,
  // which end in a time-out, and falls to -1 for the fourth, which gets its reply. It is shared
  // with the handler because the app keeps that beyond the end of the test body.
  auto lost = std::make_shared<int>(3);
  app.http().Handle(help.path, [this, lost](const SentRequest& request) {
    // The request is served before its answer is thrown away, so the server has acted although the
    // client sees a time-out.
    const HttpResponse reply = app.Serve(request);
    return --*lost < 0 ? reply : HttpFailure(HttpState::kTimedOut);
  });
  const int loads = app.http().Count("/game/load2");
  help.act(*this);
  // Either text may come first, depending on whether the reloaded board already shows the act. The
  // open outcome is answered and waited out; the known one goes straight on.
  app.Await("a word",
            [&] { return app.Text().contains(help.awaited) || app.Text().contains(help.done); });
  EXPECT_FALSE(app.Text().contains("Not sent")) << app.Text().toStdString();
  if (app.Text().contains(help.awaited)) {
    AnswerPopup(app, app.PopupKey(), QString("awaited_") + help.name);
    app.Await(
        "the news", [&] { return app.Text().contains(help.done); }, 300);
  }
  AnswerPopup(app, app.PopupKey(), QString("done_") + help.name);
  // The news can come from the reloaded board while the request itself is still unanswered, so the
  // test waits here until a reply has got through.
  EXPECT_TRUE(app.AdvanceUntil([&] { return *lost < 0; }, 300)) << "settled by asking";
  app.Settle();
  EXPECT_EQ(app.PopupKey(), "") << "told once";

  EXPECT_GT(app.http().Count("/game/load2"), loads);
  const qint64 player = AppContext::Instance().LocalPlayerId();
  // The game and the purse are fetched from the server directly, so the client's state is compared
  // with something it did not supply itself.
  const auto game = PruvelHelper::deserialize<dto::GameDataWithReplayResponseDto>(
      app.Get(Format("/rest/game/load2?playerId={0}&gameId={1}", player, CurrentGame()->info->id))
          .body);
  EXPECT_EQ(CurrentGame()->newState->version, game->newState->version);
  const auto purse = PruvelHelper::deserialize<dto::UserInventoryResponseDto>(
      app.Get(Format("/rest/player/inventory?playerId={0}", player)).body);
  EXPECT_EQ(Jokers(), purse->jokerCount);
  const auto tries = app.http().Requests(help.path);
  // Each repeat carries the key of the first request, which marks it as the same act and not as a
  // new one.
  for (const auto& sent : tries) {
    EXPECT_EQ(sent.Param("requestKey"), tries.front().Param("requestKey"));
  }
}

// The suffix generator turns the names into readable tests such as EachHelp/…/Skip. The clicks
// differ because the skip asks for confirmation, and the hint and the automatic play first ask for
// their price.
INSTANTIATE_TEST_SUITE_P(
    EachHelp, UnansweredHelpJourney,
    testing::Values(UnansweredHelp{"Skip", "/play/skip2",
                                   [](UnansweredHelpJourney& j) {
                                     j.app.Click("skip");
                                     j.app.Click("SkipConfirm/valid");
                                   },
                                   "whether your turn was skipped", "Your turn was skipped."},
                    UnansweredHelp{"Joker", "/play/joker",
                                   [](UnansweredHelpJourney& j) {
                                     // A joker is offered on a refused word, so one has to be
                                     // refused first. That request goes to another path and keeps
                                     // its answer.
                                     j.PlayGibberish(kFirstWrongWord);
                                     j.app.Click("useJoker");
                                   },
                                   "whether your joker was used", "Your joker was used."},
                    UnansweredHelp{"Hint", "/play/hint",
                                   [](UnansweredHelpJourney& j) {
                                     j.app.Click("hint");
                                     j.app.Click("PopupHintNotFreeKey/valid");
                                   },
                                   "whether you got your hint", "You got your hint."},
                    UnansweredHelp{"Autoplay", "/play/autoplay",
                                   [](UnansweredHelpJourney& j) {
                                     j.app.Click("autoplay");
                                     j.app.Click("PopupAutoplayNotFreeKey/valid");
                                   },
                                   "whether the wand laid a word",
                                   "The wand laid a word for you."}),
    [](const auto& info) { return std::string(info.param.name); });

// A reload changes nothing, and says what any failed request says.
TEST_F(GameHelpJourney, AReloadWithoutAnAnswerIsNotTakenForAMove) {
  StartGame(app);
  // Set after the game has opened, which may need a load of its own. From here on every load times
  // out.
  app.http().Handle("/game/load2", HttpFailure(HttpState::kTimedOut));
  // The reload is called on the controller itself, with no act of the player before it that could
  // be in doubt.
  GetComponentInChildren<GameboardController>(app.Find("Gameboard"))->ReloadGame();
  app.Settle(120);
  EXPECT_FALSE(app.Text().contains("your move")) << app.Text().toStdString();
  EXPECT_NE(app.PopupKey(), "retry_Txt.Popup.Message.MoveUnknown");
}

TEST_F(GameHelpJourney, AHintMarksTheCellsOfAWordUntilTheTurnEnds) {
  StartGame(app);
  const int jokers = Jokers();
  // Looks the markers up anew at each call, as they come and go with the hint.
  const auto markers = [&] {
    return GetComponentsInChildren<HintController>(app.Find("Gameboard")).size();
  };

  app.Click("hint");
  app.Click("PopupHintNotFreeKey/valid");
  WaitForTurn(app);
  app.Advance(1);
  app.Screenshot("game_hint");
  EXPECT_EQ(markers(), std::ssize(CurrentGame()->gameHint->hints));
  EXPECT_EQ(Jokers(), jokers - 1);
  // The button is disabled while a hint is held, so a second one cannot be bought in the same
  // turn.
  EXPECT_FALSE(app.Find("hint")->property("interactable").toBool());

  PlayBestMove(app);
  WaitForTurn(app);
  EXPECT_EQ(markers(), 0);
  EXPECT_TRUE(app.Find("hint")->property("interactable").toBool());
}

TEST_F(GameHelpJourney, AHintThatIsHeldOutlastsARefusedWord) {
  StartGame(app);
  app.Click("hint");
  app.Click("PopupHintNotFreeKey/valid");
  WaitForTurn(app);
  const qsizetype hints = CurrentGame()->gameHint->hints.size();
  // Checked three times: with the hint fresh, with the refusal's popup open and after the joker.
  // The markers must match the number of hints first received, and the button must stay disabled.
  const auto held = [&] {
    EXPECT_EQ(GetComponentsInChildren<HintController>(app.Find("Gameboard")).size(), hints);
    EXPECT_FALSE(app.Find("hint")->property("interactable").toBool());
  };
  held();

  PlayGibberish(kFirstWrongWord);
  held();
  app.Click("useJoker");
  WaitForTurn(app);
  app.Advance(0.5);
  app.Screenshot("game_hint_after_refusal");
  held();
  EXPECT_EQ(app.http().Count("/play/hint"), 1);
}

TEST_F(GameHelpJourney, AnAutomaticPlayIsLaidForThePlayerToSendAndIsPaidOnce) {
  StartGame(app);
  const int jokers = Jokers();
  // Letters already lie on the board when the automatic play is asked for, and they must not get
  // in its way.
  LayWord(app, Gibberish());

  app.Click("autoplay");
  app.Click("PopupAutoplayNotFreeKey/valid");
  app.Advance(1);
  WaitForBoard(app);
  app.Advance(0.4);
  app.Screenshot("game_autoplay");
  const server::Board laid = ShownPosition().board;

  // The letters are taken back and the automatic play is asked for a second time. It lays the same
  // word without showing the price again, and the purse stays two jokers below the start, not
  // four.
  app.Click("takeBack");
  // The callback lays the move and SendLaidMove sends it, so the checks inside it see the word on
  // the board before it goes to the server.
  SendLaidMove(app, [&] {
    app.Click("autoplay");
    app.Advance(1);
    WaitForBoard(app);
    EXPECT_EQ(ShownPosition().board, laid);
    EXPECT_EQ(Jokers(), jokers - 2);
  });
  app.Settle();
  EXPECT_EQ(ServerPosition().board, laid);
}

TEST_F(GameHelpJourney, AnAutomaticPlayThatDoesNotFitOrIsEmptyLaysNothing) {
  StartGame(app);
  // Scripts the next answer with the given letters and the present number of jokers, so the purse
  // is no different afterwards.
  const auto answer = [&](const dto::List<dto::LetterDto>& letters) {
    const dto::GameAutoPlayResponseDto play{.gameId = CurrentGame()->info->id, .letters = letters};
    app.http().Script(
        "/play/autoplay",
        HttpReply(PruvelHelper::serialize(dto::UseAutoPlayResponseDto{play, 0, Jokers()})));
  };
  const QString letter = QChar(ServerPosition().rack[0]);

  // The first letter comes from the rack, so the answer could be laid in part. The board must stay
  // empty and not keep that single letter.
  answer({dto::LetterDto{letter, 4, 4}, dto::LetterDto{"?", 5, 4}});
  app.Click("autoplay");
  app.Click("PopupAutoplayNotFreeKey/valid");
  app.Advance(2);
  EXPECT_EQ(ShownPosition().board, server::Board());

  // An answer without letters opens the noHint panel. Once it is closed, the player can still make
  // a move as usual.
  answer({});
  app.Click("autoplay");
  app.WaitFor("noHint");
  app.Click("noHint/closePanel");
  PlayBestMove(app);
}

// Same journeys on a scenario in which the first hint and the first automatic play cost nothing.
class FreeHelpJourney : public GameHelpJourney {
 protected:
  FreeHelpJourney() : GameHelpJourney({.scenario = "free-help"}) {}
};

TEST_F(FreeHelpJourney, EachIsAnnouncedExplainedAndThenCostsAgain) {
  StartGame(app);
  const int jokers = Jokers();
  app.Click("PopupUnlockHintKey/valid");
  app.Advance(0.5);
  app.Screenshot("game_free_help");
  EXPECT_FALSE(app.Shows("price"));

  // A free help is explained by its own popup, where the paid one asks for its price.
  app.Click("hint");
  app.Click("PopupTutoHintKey/valid");
  app.Settle();
  EXPECT_TRUE(HasGameHint(*CurrentGame()));

  SendLaidMove(app, [&] {
    app.Click("autoplay");
    app.Click("PopupTutoAutoplayKey/valid");
    app.Advance(1);
    WaitForBoard(app);
    app.Advance(0.4);
    app.Screenshot("game_free_help_used");
  });
  app.Settle();
  WaitForTurn(app);
  // Both helps have been used and the purse is as it was; the prices are then shown for the next
  // ones.
  EXPECT_EQ(Jokers(), jokers);
  EXPECT_TRUE(app.Shows("hint/price") && app.Shows("autoplay/price"));
}

// The player sits in the second seat of Priya's game, in colours that are neither pink nor blue.
TEST(HelpSketchJourney, DrawsTheSeatsOfTheGameForWhoeverIsToMoveAndThePlainColoursWithoutOne) {
  App app({.scenario = "full-list"});
  app.SignInAsGuest();
  OpenGameFromList(app, GameAgainst("Priya")->id);
  AnswerPopup(app, "HasToPayToPlay");
  WaitForTurn(app);
  const GameData& game = *CurrentGame();
  ASSERT_EQ(game.info->playerIndex, 1);
  // With pink for the player and blue for the rival, the sketch of this game could not be told
  // from the plain one checked at the end.
  ASSERT_NE(std::pair(Me(game).color, Opponent(game).color),
            std::pair(QString("PINK"), QString("BLUE")));

  // Opens the help popup directly, reads one tile of each side and closes the popup at once, so
  // that the next call cannot find the tiles of the last. Exactly one of the two tiles may be
  // dotted.
  const auto expect_sketch = [&](const QString& picture, const QColor& mine, const QColor& theirs,
                                 bool mine_dotted) {
    SvcPopup::Instance().ShowTutoAutoplay({});
    const SceneObject* my_tile = app.WaitFor("sketchTile_M");
    const SceneObject* their_tile = app.Find("sketchTile_t");
    app.Advance(0.4);
    app.Screenshot("game_help_sketch_" + picture);
    EXPECT_EQ(my_tile->property("color").value<QColor>().name(), mine.name());
    EXPECT_EQ(their_tile->property("color").value<QColor>().name(), theirs.name());
    EXPECT_EQ(my_tile->property("dotted").toBool(), mine_dotted);
    EXPECT_EQ(their_tile->property("dotted").toBool(), !mine_dotted);
    SvcPopup::Instance().CloseAllPopupImmediatly();
  };
  expect_sketch("second_seat", ColorUtil::GetRealColor(Me(game).color),
                ColorUtil::GetRealColor(Opponent(game).color),
                /*mine_dotted=*/true);

  // Passing the device on, the sketches are the second player's when it is their turn.
  app.Back();
  app.WaitForLevel("Home");
  StartGame(app, GameType::PASS_AND_PLAY);
  PlayBestMove(app);
  WaitForTurn(app);
  // Read again because the current game is now another one. After the first move seat 1 is to
  // move, so the sketch takes that seat's colour as the player's own.
  const GameData& shared = *CurrentGame();
  expect_sketch("pass_and_play", ColorUtil::GetRealColor(PlayerAt(shared, 1).color),
                ColorUtil::GetRealColor(PlayerAt(shared, 0).color),
                /*mine_dotted=*/true);

  app.Back();
  app.WaitForLevel("Home");
  // Reads the plain colours from the theme through a small item, so the expectation follows the
  // theme if its colours change.
  const SceneObject* theme =
      app.Load("Item { property color pink: Theme.pink; property color blue: Theme.blue }");
  expect_sketch("without_game", theme->property("pink").value<QColor>(),
                theme->property("blue").value<QColor>(),
                /*mine_dotted=*/false);
}

// An empty purse and a game on one device, started in the constructor: a refused word can then be
// paid for with a video or jokers from the shop, or passed.
class PoorPlayerJourney : public GameHelpJourney {
 protected:
  explicit PoorPlayerJourney(const QString& no_videos = "false")
      : GameHelpJourney(
            {.scenario = "empty-purse", .settings = {{"AD_PLACEHOLDER_NO_FILL", no_videos}}}) {
    StartGame(app, GameType::PASS_AND_PLAY);
  }
};

// The refused word follows a move, which nothing may replay while the player is asked again.
TEST_F(PoorPlayerJourney, AVideoEarnsTheJokerAndACancelledOneOrAFailedRewardAsksAgain) {
  PlayBestMove(app);
  WaitForTurn(app);
  PlayGibberish(kWrongWord);
  const std::string shown = Shown();

  app.Click("watchVideo");
  // An advertisement closed early earns nothing: no reward is asked for and the same choice comes
  // back.
  app.Click("closeAd");
  EXPECT_FALSE(BoardMoves());
  app.WaitForPopup(kWrongWord);
  EXPECT_EQ(app.http().Count("/rewardads/give"), 0);

  // An empty reward for a video that was watched to its end. The player is told, and is asked
  // again on an unchanged board.
  app.http().Script("/rewardads/give",
                    HttpReply(PruvelHelper::serialize(dto::RewardAdsResponseDto{})));
  app.Click("watchVideo");
  app.WaitForPopup("NoVideoAds");
  app.Click("NoVideoAds/valid");
  EXPECT_FALSE(BoardMoves());
  app.WaitForPopup(kWrongWord);
  EXPECT_EQ(Shown(), shown);

  // The scripted reward is used up, so this video is rewarded by the server and the same player
  // can go on to make a move.
  app.Click("watchVideo");
  app.WaitForPopup("VideoFeedbackKey");
  app.Click("VideoFeedbackKey/valid");
  PlayBestMove(app);
}

TEST_F(PoorPlayerJourney, WithoutSkipsARefusedWordLeavesAJokerOrResigning) {
  // Uses up the skips of the game. Each skip hands the turn over, so the loop waits for the next
  // turn before it reads the count again.
  for (; CurrentGame()->info->amountSkipAvailable > 0; WaitForTurn(app)) SkipTurn(app);
  PlayGibberish(kWrongWord);

  app.Click("pass");
  app.WaitForPopup("PopupUseJokerOrResign");
  app.Advance(0.5);
  app.Screenshot("game_joker_or_resign");
  // The first button leads back to the choice, where the joker is still on offer; the second one
  // resigns and leads home.
  app.Click("PopupUseJokerOrResign/valid");
  app.Click("pass");
  app.Click("PopupUseJokerOrResign/cancel");
  app.WaitForLevel("Home");
  EXPECT_EQ(app.http().Count("/play/resign"), 1);
}

TEST_F(PoorPlayerJourney, TheBackKeyOnJokerOrResignGoesBackToTheChoiceAndResignsNothing) {
  for (; CurrentGame()->info->amountSkipAvailable > 0; WaitForTurn(app)) SkipTurn(app);
  PlayGibberish(kWrongWord);
  app.Click("pass");
  app.WaitForPopup("PopupUseJokerOrResign");
  // Cleared so that the count below begins with the back key.
  app.http().ClearRequests();

  app.Back();
  app.WaitForPopup(kWrongWord);
  app.Settle();
  EXPECT_EQ(app.http().Count("/play/resign"), 0);
  EXPECT_FALSE(IsFinished(*CurrentGame()));
  EXPECT_EQ(app.Level(), "Gameboard");
}

TEST_F(PoorPlayerJourney, BackFromTheShopTheChoiceIsOfferedOnAFreshCountOfJokers) {
  PlayGibberish(kWrongWord);
  app.Click("buyJokers");
  app.WaitForLevel("Shop");
  app.http().ClearRequests();
  app.Back();
  app.WaitForPopup(kWrongWord);
  // Coming back from the shop loads the game exactly once, which gives the choice its fresh count.
  EXPECT_EQ(app.http().Count("/game/load2"), 1);
}

// The same poor player, with the setting that leaves the advertisements without a video.
class NoVideoJourney : public PoorPlayerJourney {
 protected:
  NoVideoJourney() : PoorPlayerJourney(/*no_videos=*/"true") {}
};

TEST_F(NoVideoJourney, ThePlayerIsToldAndAskedAgain) {
  PlayBestMove(app);
  WaitForTurn(app);
  PlayGibberish(kWrongWord);
  const std::string shown = Shown();
  app.Click("watchVideo");
  app.WaitForPopup("NoVideoAds");
  app.Advance(0.5);
  app.Screenshot("game_no_video");
  app.Click("NoVideoAds/valid");
  EXPECT_FALSE(BoardMoves());
  EXPECT_EQ(Shown(), shown);
  // The choice is open again after the popup, so the turn can still be passed, with a single skip
  // sent.
  app.Click("pass");
  WaitForTurn(app);
  EXPECT_EQ(app.http().Count("/play/skip2"), 1);
}

}  // namespace
}  // namespace tavlin::test
