/*
 * Journeys through the replay screen, run on a whole app and judged by what it shows. Some feed it
 * a short scripted game whose tiles and scores are known beforehand; others take a game from the
 * test server and compare the replay with what the board or the server held. Letters, notes and
 * steps appear over time, so the tests advance the app until a condition holds and then check. A
 * step number counts finished moves: 0 is the start, and n is the position after the nth move.
 */
#include <gmock/gmock.h>

#include "accounts/badges/badge_images.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/toggle.h"
#include "foundation/model/app_context.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/letters/letter_state.h"
#include "game_board/replay/replay_controller.h"
#include "protocol/dto/game_events.h"
#include "protocol/pruvel_helper.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/images/player_image_controller.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

using namespace dto;

// Shared by the scripted reply and by the handler that edits the server's own reply, so that both
// meet the same request.
constexpr auto kLoad = "/gamereplay/hof/load";

// Builds the state after one move. The next player is 0 for the left and 1 for the right. Scores
// are totals and not gains, so an unchanged score has to be repeated, as {5, 1} is after the pass.
GameReplayStepResponseDto StepOf(int next, PlayerScoreDto left, PlayerScoreDto right,
                                 DeltaGameState delta, BoardMessageDto message = {}) {
  return {NewGameState{
              .boardMessage = message, .activePlayer = next, .player1 = left, .player2 = right},
          std::move(delta)};
}

/// The player on the right opens and earns a star, the left one passes, and the right one wins.
GameReplayResponseDto ShortGame() {
  List<CharacterDto> rack;
  for (const QChar letter : QString("STAIRE")) rack.push_back(CharacterDto{letter});
  // Laying STAIR leaves the E, and these five letters fill the rack up to E, O, N, B, L, U. The O
  // of the last move comes from this draw.
  const List<CharacterDto> drawn{CharacterDto{"O"}, CharacterDto{"N"}, CharacterDto{"B"},
                                 CharacterDto{"L"}, CharacterDto{"U"}};
  // The tests count on these numbers: the right player stands at 5, 5 and 6 points after the three
  // steps, with 5, 5 and 6 tiles on the board and one star. The tags in the left player's name are
  // there to check that a name is shown letter for letter.
  return {
      GameReplayStartStateResponseDto{6,
                                      200,
                                      "<b>Ada</b>",
                                      {},
                                      "BLUE",
                                      3,
                                      "Grace",
                                      {},
                                      "PINK",
                                      5,
                                      0,
                                      1,
                                      rack,
                                      AppContext::Instance().LocalPlayer()->PublicId,
                                      "GR4CE"},
      {StepOf(0, {}, {5, 1},
              {{LetterDto{"S", 4, 4}, LetterDto{"T", 5, 4}, LetterDto{"A", 6, 4},
                LetterDto{"I", 7, 4}, LetterDto{"R", 8, 4}},
               drawn,
               {},
               {StarActivatedDto{8, 4}}}),
       StepOf(1, {}, {5, 1}, {}, BoardMessageDto::NONE_1PASS),
       StepOf(0, {}, {6, 1}, {{LetterDto{"O", 4, 5}}, {}, {}, {GameFinishedDto{.winner = 1}}})}};
}

// The reply has to be in place before the level switch, which leads to the load request. Since the
// reply is scripted, the 12 selects no game.
void OpenReplay(App& app, const GameReplayResponseDto& replay) {
  app.http().Script(kLoad, HttpReply(PruvelHelper::serialize(replay)));
  TavlinAppRoot::Root()->SwitchToLevel("ReplayGameboard", QString("rp=12"));
}

// Searches upwards from the board, so the replay level must be open with its board in place.
int CurrentStep(App& app) {
  return GetComponentInParent<ReplayController>(app.Find("board"))->currentStep();
}

// Letters count one by one as they are laid. Waiting for 1 or 3 of the first move's 5 tiles
// therefore catches the replay in the middle of that move.
qsizetype TilesOnBoard(App& app) {
  return GetComponentsInChildren<LetterBuilder>(app.Find("board")).size();
}

TEST(Replay, PlaysAGameFromItsIntroToItsOutro) {
  App app;
  ArriveHome(app);
  OpenReplay(app, ShortGame());
  app.WaitForLevel("ReplayGameboard");
  app.Advance(1);
  app.Screenshot("replay_intro");
  EXPECT_THAT(app.Text("intro").toStdString(), testing::HasSubstr("<b>Ada</b>"));

  // With three of five letters down, the pause falls inside a move. The count must still be 3 five
  // seconds later, which shows that pausing holds back single letters and not just the next step.
  ASSERT_TRUE(app.AdvanceUntil([&] { return TilesOnBoard(app) == 3; }));
  app.Advance(0.2);
  app.Click("play");
  app.Advance(5);
  EXPECT_EQ(TilesOnBoard(app), 3);
  app.Screenshot("replay_paused");
  app.Click("speed");
  app.Click("play");

  // Full opacity means that the note has finished fading in, so the screenshot does not catch it
  // halfway.
  ASSERT_TRUE(app.AdvanceUntil([&] { return app.Find("passNote")->opacity() == 1; }));
  app.Screenshot("replay_pass");
  EXPECT_EQ(app.Text("passNote"), "<b>Ada</b> skips a turn.");
  EXPECT_EQ(app.Text("opponentPanel/stars"), "1");

  // The outro appears in the same object as the intro. This wait belongs after the pass, because
  // during the opening intro it could be met at once.
  ASSERT_TRUE(app.AdvanceUntil([&] { return app.Find("intro")->opacity() == 1; }));
  app.Advance(0.3);
  app.Screenshot("replay_outro");
  EXPECT_EQ(app.Text("opponentPanel/score"), "6");
  EXPECT_EQ(TilesOnBoard(app), 6);

  app.Click("back");
  app.WaitForLevel("Home");
}

// As on the live board, the mark of the letters just laid moves on with each move.
TEST(Replay, MarksTheLettersOfTheLastMoveShownOnly) {
  App app;
  ArriveHome(app);
  OpenReplay(app, ShortGame());
  app.WaitForLevel("ReplayGameboard");
  ASSERT_TRUE(app.AdvanceUntil([&] { return CurrentStep(app) == 3; }, 60));

  std::vector<std::pair<int, int>> marked;
  for (const auto* tile : GetComponentsInChildren<LetterState>(app.Find("board"))) {
    if (tile->state() == LetterState::States::RecentlyFixOnBoard)
      marked.emplace_back(tile->w(), tile->h());
  }
  // STAIR was laid two steps earlier and must have lost its mark by now. ElementsAre also fails on
  // an extra tile, so a leftover mark would be noticed.
  EXPECT_THAT(marked, testing::ElementsAre(std::pair(4, 5)));
}

TEST(Replay, StepsBackAndForthAndPausesForAProfile) {
  App app;
  ArriveHome(app);
  OpenReplay(app, ShortGame());
  app.WaitForLevel("ReplayGameboard");
  ASSERT_TRUE(app.AdvanceUntil([&] { return app.Shows("board") && TilesOnBoard(app) == 1; }));

  // The first move is still under way here, with one letter down. The click has to complete it
  // without further waiting: all 5 tiles, the score and the step number.
  app.Click("next");
  EXPECT_EQ(CurrentStep(app), 1);
  EXPECT_EQ(TilesOnBoard(app), 5);
  EXPECT_EQ(app.Text("opponentPanel/score"), "5");
  app.Click("previous");
  EXPECT_EQ(TilesOnBoard(app), 0);

  // The replay would otherwise lay the first word again within these ten seconds, so staying at
  // step 0 shows that the click has stopped it.
  app.Click("playerPanel");
  app.Advance(10);
  EXPECT_EQ(CurrentStep(app), 0);
}

TEST(Replay, ShowsARealGameAsItWasPlayedAndReturnsToItsEnd) {
  App app({.scenario = "returning"});
  app.SignInAsGuest();
  StartGame(app, GameType::PASS_AND_PLAY);
  // Entry n is the server's position after n turns, which matches currentStep. The starting
  // position is an entry but no step: one move and three skips give 5 entries and 4 steps.
  std::vector<server::Position> played{ServerPosition()};
  const auto take_turn = [&](const std::function<void(App&)>& turn) {
    WaitForTurn(app);
    turn(app);
    played.push_back(ServerPosition());
  };
  take_turn(PlayBestMove);
  for (int skips = 0; skips < 3; ++skips) take_turn(SkipTurn);
  while (!IsFinished(*CurrentGame())) take_turn(PlayBestMove);
  const int steps = static_cast<int>(played.size()) - 1;

  const auto expect_position = [&](int step) {
    SCOPED_TRACE(step);
    ExpectBoardAndScores(app, played[step]);
    if (step < steps) EXPECT_EQ(ShownPosition().rack, played[step].rack);
  };

  app.WaitForLevel("EndOfGame", 60);
  app.Advance(3);
  app.Screenshot("replay_real_end");
  // Kept to check that the end screen reads the same when the player comes back from the replay.
  const QString result = app.Text();
  app.Click("replay");
  app.WaitForLevel("ReplayGameboard");
  app.WaitFor("ReplayBoard0");
  app.Advance(1);
  app.Screenshot("replay_real_intro");

  // The next letter takes off in the very frame in which a step ends.
  auto* replay = GetComponentInParent<ReplayController>(app.Find("board"));
  QObject::connect(replay, &ReplayController::stepChanged,
                   [&] { expect_position(replay->currentStep()); });
  app.Click("speed");
  ASSERT_TRUE(app.AdvanceUntil([&] { return CurrentStep(app) == steps; }, 120));
  app.Advance(1);
  app.Screenshot("replay_real_outro");

  // A click must undo exactly one step. With 4 steps the loop expects positions 3, 2, 1 and 0.
  for (int step = steps - 1; step >= 0; --step) {
    app.Click("previous");
    expect_position(step);
  }
  // Neither the passing of time after a step back nor an attempt to lay a letter from the rack may
  // change the starting position.
  app.Advance(3);
  app.Drag(WorldRect(RackSlot(0)).center(), WorldRect(Cell(4, 4)).center());
  expect_position(0);

  app.Click("back");
  app.WaitForLevel("EndOfGame");
  app.Advance(3);
  app.Screenshot("replay_real_return");
  EXPECT_EQ(app.Text(), result);
  app.Click("close");
  app.WaitForLevel("Home");
}

/// What an avatar shows: the kind of picture, and the level on its badge when it has one.
std::pair<RawImageLoader::EDisplayMode, std::optional<int>> Face(SceneObject* avatar) {
  const auto* picture = GetComponentInChildren<RawImageLoader>(avatar);
  // An avatar without a level still has its badge, but an inactive one, so the search must include
  // inactive objects. The level of a hidden badge is not read, as it is not on show.
  const auto* badge = GetComponentInChildren<ApplyLevelImage>(avatar, Search::kIncludeInactive);
  if (!IsActive(badge->object())) return {picture->displayMode(), std::nullopt};
  return {picture->displayMode(), badge->currentLevel()};
}

// The order matters to callers: in the intro the left player comes at 0 and the right one at 1.
// Their use of at() throws if an avatar is absent.
std::vector<SceneObject*> Avatars(App& app, const QString& within) {
  std::vector<SceneObject*> avatars;
  for (auto* avatar : GetComponentsInChildren<PlayerImageController>(app.Find(within)))
    avatars.push_back(avatar->object());
  return avatars;
}

TEST(Replay, ShowsThePlayersAsTheBoardDidAndOffersToPlayAgainAtTheEnd) {
  App app({.scenario = "match-point"});
  ArriveHome(app);
  OpenGame(app);
  app.Settle();
  const qint64 game = CurrentGame()->info->id;
  // The live board shows the local player in playerPanel whatever the index, whereas the replay
  // puts the first player there. With index 1 the two faces change sides, so the expectations
  // below choose by this flag.
  const bool left = CurrentGame()->info->playerIndex == 0;
  const auto mine = Face(Avatars(app, "playerPanel").at(0));
  const auto computers = Face(Avatars(app, "opponentPanel").at(0));
  ASSERT_EQ(computers.second, std::nullopt);
  PlayToEnd(app);
  app.WaitForLevel("EndOfGame", 60);

  TavlinAppRoot::Root()->SwitchToLevel("ReplayGameboard", QString("rp=%1").arg(game));
  app.WaitForLevel("ReplayGameboard");
  app.WaitFor("ReplayBoard0");
  app.Settle();
  app.Advance(1);
  app.Screenshot("replay_computer_intro");
  const auto intro = Avatars(app, "intro");
  EXPECT_EQ(Face(intro.at(0)), left ? mine : computers);
  EXPECT_EQ(Face(intro.at(1)), left ? computers : mine);
  EXPECT_EQ(Face(Avatars(app, "playerPanel").at(0)), left ? mine : computers);
  EXPECT_EQ(Face(Avatars(app, "opponentPanel").at(0)), left ? computers : mine);

  auto* play = GetComponent<Toggle>(app.Find("play"));
  ASSERT_TRUE(app.AdvanceUntil([&] { return play->isOn(); }));
  // The step number ends one beyond maxStep, once the last move is done: a maxStep of 9 means that
  // the end is step 10.
  const int steps =
      GetComponentInParent<ReplayController>(app.Find("board"))->property("maxStep").toInt() + 1;
  ASSERT_TRUE(app.AdvanceUntil([&] { return CurrentStep(app) == steps; }, 120));
  app.Advance(4);
  app.Screenshot("replay_computer_end");
  EXPECT_FALSE(play->isOn());
  EXPECT_EQ(app.Find("play/sign")->property("name"), "play_arrow");

  // The toggle has released itself at the end, so this click starts the game over from step 0, and
  // the wait below shows that it really plays.
  app.Click("play");
  EXPECT_TRUE(play->isOn());
  EXPECT_EQ(CurrentStep(app), 0);
  ASSERT_TRUE(app.AdvanceUntil([&] { return CurrentStep(app) == 1; }, 60));
}

// A deleted account has no code, as the computer has none; the game's own kind tells them apart.
TEST(Replay, ShowsAFormerPlayerAsAPlayerAndNotAsTheComputer) {
  App app({.scenario = "full-list"});
  ArriveHome(app);
  OpenGameFromList(app, GameAgainst("Edda")->id);
  app.WaitForLevel("EndOfGame", 60);
  // Edda has deleted her account since: the server names her seat as it names every former player.
  app.http().Handle(kLoad, [&](const SentRequest& request) {
    // The server still answers the request and its reply is then edited, so everything but the
    // deleted account's seat stays as the server sent it.
    auto replay = PruvelHelper::deserialize<GameReplayResponseDto>(app.Serve(request).body);
    auto& start = *replay->startState;
    // The seat to change is the one opposite the local player: index 0 means that the second
    // player's id, name and picture are replaced.
    const bool first = start.playerIndex == 0;
    (first ? start.player2PublicId : start.player1PublicId).clear();
    (first ? start.player2Name : start.player1Name) = "Former player";
    (first ? start.player2Picture : start.player1Picture).clear();
    return HttpReply(PruvelHelper::serialize(*replay));
  });
  app.Click("replay");
  app.WaitForLevel("ReplayGameboard");
  app.WaitFor("ReplayBoard0");
  app.Settle();
  app.Advance(1);
  app.Screenshot("replay_former_player");
  const auto [picture, level] = Face(Avatars(app, "opponentPanel").at(0));
  // An empty id must not by itself lead to a computer's picture. The level badge, which the
  // computer lacks, has to be there as well.
  EXPECT_THAT(picture, testing::Not(testing::AnyOf(RawImageLoader::EDisplayMode::REMOTE_AI,
                                                   RawImageLoader::EDisplayMode::REMOTE_AI_1,
                                                   RawImageLoader::EDisplayMode::REMOTE_AI_2,
                                                   RawImageLoader::EDisplayMode::REMOTE_AI_3)));
  EXPECT_NE(level, std::nullopt);
}

TEST(Replay, APassOfTheComputerShowsItsFace) {
  App app;
  ArriveHome(app);
  GameReplayResponseDto replay = ShortGame();
  // In ShortGame it is the left player who passes, so the computer takes that seat and the local
  // player moves to the right.
  replay.startState->player1PublicId.clear();
  replay.startState->player2PublicId = AppContext::Instance().LocalPlayer()->PublicId;
  OpenReplay(app, replay);
  app.WaitForLevel("ReplayGameboard");
  ASSERT_TRUE(app.AdvanceUntil([&] { return app.Find("passNote")->opacity() == 1; }));
  app.Screenshot("replay_computer_pass");
  const std::pair<RawImageLoader::EDisplayMode, std::optional<int>> computers{
      RawImageLoader::EDisplayMode::REMOTE_AI_1, std::nullopt};
  EXPECT_EQ(Face(Avatars(app, "passNote").at(0)), computers);
  EXPECT_EQ(Face(Avatars(app, "playerPanel").at(0)), computers);
}

TEST(Replay, WithoutOneThePlayerIsSentBackWithAnError) {
  App app;
  ArriveHome(app);
  // The first attempt gets a reply without content, the second passes a parameter that is not a
  // number and scripts no reply.
  const std::function<void()> attempts[] = {
      [&] { OpenReplay(app, {}); },
      [] { TavlinAppRoot::Root()->SwitchToLevel("ReplayGameboard", QString("rp=none")); }};
  for (const auto& attempt : attempts) {
    attempt();
    app.WaitForPopup("no_replay");
    app.WaitForLevel("Home");
    app.Click("no_replay/valid");
    // The popup has to be gone before the next attempt, or its wait could be met by the old one.
    EXPECT_EQ(app.PopupKey(), "");
  }
}

}  // namespace
}  // namespace tavlin::test
