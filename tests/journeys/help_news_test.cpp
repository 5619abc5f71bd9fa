// A help whose first try reached nothing is made by a quiet try later: when the news tells that it
// was made, the board shows what it gave, as it would have after an answer to the tap.

#include <gtest/gtest.h>

#include "foundation/model/app_context.h"
#include "game_board/cells/hint_controller.h"
#include "game_board/game_data/current_game.h"
#include "protocol/dto/game.h"
#include "protocol/pruvel_helper.h"
#include "support/bet_steps.h"
#include "support/game_steps.h"

namespace tavlin::test {
namespace {

// One kind of help as a test case: act makes the taps that send a request to path, done is the
// text by which the news is recognised, and shown checks the board afterwards.
struct HelpNews {
  const char* name;
  const char* path;
  std::function<void(App&)> act;
  const char* done;
  /// What the board shows once the news is told.
  std::function<void(App&)> shown;
};

// GoogleTest finds this through the argument's namespace and prints the name in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const HelpNews& help, std::ostream* out) { *out << help.name; }

// Loads the current game from the server again, so the checks do not rest on what the client
// believes. A game must be open, and the reply must parse, as the result is dereferenced.
dto::GameDataWithReplayResponseDto OnServer(App& app) {
  return *PruvelHelper::deserialize<dto::GameDataWithReplayResponseDto>(
      app.Get(Format("/rest/game/load2?playerId={0}&gameId={1}",
                     AppContext::Instance().LocalPlayerId(), CurrentGame()->info->id))
          .body);
}

class HelpNewsJourney : public testing::TestWithParam<HelpNews> {
 protected:
  App app{{.scenario = "returning"}};
};

TEST_P(HelpNewsJourney, TheBoardShowsWhatTheNewsTells) {
  const HelpNews& help = GetParam();
  app.SignInAsGuest();
  StartGame(app);
  // The flag is shared so that copies of the handler see the same value. std::exchange returns
  // true for the first request, which times out without being served, and false from then on, so
  // later tries get through.
  auto lost = std::make_shared<bool>(true);
  app.http().Handle(help.path, [this, lost](const SentRequest& request) {
    return std::exchange(*lost, false) ? HttpFailure(HttpState::kTimedOut) : app.Serve(request);
  });
  help.act(app);
  // The player is first told that the answer is still awaited. That popup is closed before the
  // news is awaited, since both are recognised by text on the screen.
  app.Await("the word", [&] { return app.Text().contains("still waiting to hear"); });
  AnswerPopup(app, app.PopupKey());
  app.Await(
      "the news", [&] { return app.Text().contains(help.done); }, 300);
  AnswerPopup(app, app.PopupKey(), QString("news_of_") + help.name);
  // Lets the board take in the news before it is checked.
  app.Settle();
  help.shown(app);
}

INSTANTIATE_TEST_SUITE_P(
    EachHelp, HelpNewsJourney,
    testing::Values(
        HelpNews{"Joker", "/play/joker",
                 [](App& app) {
                   // The word has to be refused, as useJoker is offered in the popup that follows
                   // a refusal.
                   LayWord(app, Gibberish());
                   app.Click("playWord");
                   app.WaitForPopup("PopupFirstWrongWordController");
                   app.Click("useJoker");
                 },
                 "Your joker was used.",
                 [](App& app) {
                   // The version is taken before the move, and it has to be higher afterwards.
                   // This proves that the server accepted a word after the joker and that the
                   // board was not left blocked.
                   const int version = OnServer(app).newState->version;
                   PlayMove(app, LegalMoves().front());
                   app.Settle();
                   EXPECT_GT(OnServer(app).newState->version, version) << "a word may be laid";
                 }},
        HelpNews{"Hint", "/play/hint",
                 [](App& app) {
                   app.Click("hint");
                   app.Click("PopupHintNotFreeKey/valid");
                 },
                 "You got your hint.",
                 [](App& app) {
                   const auto hint = OnServer(app).gameHint;
                   // Ends this check when the server has no hint, because the next line
                   // dereferences it. The board must then show as many hints as the server lists.
                   ASSERT_TRUE(hint);
                   EXPECT_EQ(GetComponentsInChildren<HintController>(app.Find("Gameboard")).size(),
                             hint->hints.size());
                 }},
        HelpNews{"Autoplay", "/play/autoplay",
                 [](App& app) {
                   app.Click("autoplay");
                   app.Click("PopupAutoplayNotFreeKey/valid");
                 },
                 "The wand laid a word for you.",
                 [](App&) {
                   // The word is laid but not yet submitted, so the shown board is ahead of the
                   // server's.
                   EXPECT_NE(ShownPosition().board, ServerPosition().board) << "a word laid";
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// The jokers of a video watched for a refused word, handed over by a quiet try: the player goes on
// with the refused word as if they had come at once.
TEST(WrongWordVideoNews, LetsThePlayerGoOn) {
  constexpr auto kWrongWord = "PopupWrongWordUseJokersController";
  App app({.scenario = "empty-purse"});
  app.SignInAsGuest();
  StartGame(app, GameType::PASS_AND_PLAY);
  PlayBestMove(app);
  WaitForTurn(app);
  LayWord(app, Gibberish());
  app.Click("playWord");
  app.WaitForPopup(kWrongWord);
  auto lost = std::make_shared<bool>(true);
  app.http().Handle("/rewardads/give", [&app, lost](const SentRequest& request) {
    // Here the request is served before its answer is lost, unlike the helps above. The server has
    // already dealt with it when the client sees a timeout, and the later try has to cope with
    // that.
    const HttpResponse reply = app.Serve(request);
    return std::exchange(*lost, false) ? HttpFailure(HttpState::kTimedOut) : reply;
  });
  app.Click("watchVideo");
  app.Await(
      "the word", [&] { return app.Text().contains("still waiting to hear"); }, 90);
  AnswerPopup(app, app.PopupKey(), "wrong_word_video_awaited");
  // The refused word's popup must come back after the notice, still without a joker to use.
  app.WaitForPopup(kWrongWord);
  EXPECT_FALSE(app.Shows("useJoker")) << "no joker yet";
  app.Await(
      "the news", [&] { return app.Text().contains("Thanks for watching"); }, 300);
  AnswerPopup(app, app.PopupKey(), "wrong_word_video_news");
  app.Settle();
  app.WaitForPopup(kWrongWord);
  Inspect(app, "wrong_word_after_video_news");
  // The click below needs the button, so the test stops here if the news did not bring it.
  ASSERT_TRUE(app.Shows("useJoker"));
  app.Click("useJoker");
  WaitForTurn(app);
  // Taken once the joker has been used and the turn has come round, so the rise checked below
  // comes from the next move.
  const int version = OnServer(app).newState->version;
  PlayBestMove(app);
  app.Settle();
  EXPECT_GT(OnServer(app).newState->version, version);
}

}  // namespace
}  // namespace tavlin::test
