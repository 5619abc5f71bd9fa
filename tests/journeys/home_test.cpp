/*
 * Plays the home screen against a local server and compares what is on show with what the server
 * holds. Each test builds its own App from a named scenario, while RemotePlayer acts for the
 * opponents, whose invitations and messages then reach the app through the server. Through
 * app.http() a test counts requests, and holds, scripts or releases replies to fix the moment at
 * which they arrive. Settle, Advance and the WaitFor calls stand between an action and its check,
 * because the screen follows with a delay.
 */
#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_utils.h"
#include "home/suggestions/svc_game_suggestions.h"
#include "local_server/scenarios/scenarios.h"
#include "protocol/dto/players.h"
#include "protocol/dto/rewards.h"
#include "protocol/pruvel_helper.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"
#include "support/bet_steps.h"
#include "support/edited_replies.h"
#include "support/home_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr auto kPayToPlay = "HasToPayToPlay";
constexpr auto kGameList = "/game/list";
// The kind of push that an inviter receives when the invitation is declined, as
// RemotePlayer::Pushes() lists it.
constexpr int kRejectPush = 2;
constexpr int kNudgePush = 5;

QString RowText(App& app, qint64 game) { return app.Text(RevealGameRow(app, game)); }

// The commas between thousands have to go before the conversion: "1,250" becomes 1250, whereas
// toInt would return 0 for the text as shown.
int ShownCoins(App& app) { return app.Text("coins").remove(',').toInt(); }

/// How many labels show the text, none of which may read it as markup.
int LabelsShowingAsWritten(const QString& text) {
  int showing = 0;
  for (const Label* label : GetComponentsInChildren<Label>(Stage::Instance().canvas())) {
    // Hidden labels do not count. A label that would read the text as markup fails the test but is
    // still counted, so the caller's check on the number stays meaningful.
    if (!IsActive(label) || !label->text().contains(text)) continue;
    EXPECT_FALSE(label->rich()) << label->text().toStdString();
    ++showing;
  }
  return showing;
}

TEST(Home, ListsAGameInEveryStateInItsGroup) {
  App app({.scenario = "full-list"});
  ArriveHome(app);
  app.Screenshot("home_games");
  EXPECT_THAT(app.CutOffTexts(), IsEmpty());
  EXPECT_EQ(ShownCoins(app), CoinsOnServer(app));

  const auto margot = GameAgainst("Margot");
  const QString row = "yourTurn/" + RevealGameRow(app, margot->id);
  EXPECT_EQ(app.Text(row + "/chatBadge"), "2");
  // The bold tags are stripped because only the figures matter here. The opponent's score comes
  // first: 12 for them and 30 for the player reads "12 - 30".
  EXPECT_EQ(app.Text(row + "/score").remove("<b>").remove("</b>"),
            Format("{0} - {1}", margot->theirScore, margot->yourScore));
  EXPECT_FALSE(app.Shows(row + "/nudge"));

  const std::pair<QString, QString> kTexts[] = {{"Priya", "Priya challenges you!"},
                                                {"Tomas", "Waiting for Tomas"},
                                                {"Edda", "You won!"},
                                                {"Lorenzo", "You lost"}};
  for (const auto& [opponent, text] : kTexts)
    EXPECT_TRUE(RowText(app, GameAgainst(opponent)->id).contains(text)) << text.toStdString();

  app.Wheel("gamesList", 40);
  app.Advance(0.5);
  app.Screenshot("home_games_scrolled");
  EXPECT_TRUE(app.Text("sameDevice").contains("Game 1"));
  // After the scroll the button still lies inside the list's rectangle, so it did not move away
  // with the rows.
  EXPECT_TRUE(WorldRect(app.Find("gamesList")).contains(WorldRect(app.Find("newGame")).center()));
}

// A prepared state stands for days of play: every game that it lists is on show, and so is a game
// against the computer that its player pays for, also after a relaunch.
TEST(Home, EveryPreparedStateShowsTheGamesItListsAndThoseItsPlayerMakes) {
  constexpr int kComputerStake = 10;
  // Looks for a row for each game in both halves of the client's list, and for the empty-list hint
  // exactly when there is none. It returns the number of games, so that the caller can tell
  // whether one was added.
  const auto expect_every_listed_game_shown = [](App& app) {
    const auto& list = SvcPlayerGames::Instance().Data().OrEmpty();
    int listed = 0;
    for (const auto* games : {&list.yourMoves, &list.theirMoves}) {
      for (const auto& game : *games) {
        ++listed;
        EXPECT_TRUE(app.Shows(Format("game{0}", game->id)))
            << game->id << " " << static_cast<int>(game->type);
      }
    }
    EXPECT_EQ(app.Shows("noGames"), listed == 0);
    return listed;
  };
  for (const server::Scenario& scenario : server::Scenarios()) {
    SCOPED_TRACE(scenario.name);
    App app({.scenario = scenario.name});
    ArriveHome(app);
    // What else the state has to say comes first.
    SvcPopup::Instance().CloseAllPopupImmediatly();
    const int staged = expect_every_listed_game_shown(app);
    // A player who cannot pay the stake cannot start the game, so for such a scenario the check of
    // the staged games is all there is.
    if (CoinsOnServer(app) < kComputerStake) continue;
    OpenNewGame(app);
    app.Click("versusComputer");
    app.WaitForLevel("Gameboard");
    TavlinAppRoot::Root()->GoBackTo("Home");
    app.WaitForLevel("Home");
    app.Settle();
    // The new game must add exactly one row: a scenario that staged 4 games now lists 5. The same
    // number is expected after the relaunch, when the app has to build its list afresh.
    EXPECT_EQ(expect_every_listed_game_shown(app), staged + 1);
    app.Relaunch();
    app.WaitForLevel("Home");
    app.Settle();
    EXPECT_EQ(expect_every_listed_game_shown(app), staged + 1);
  }
}

TEST(Home, ARowThatJumpsBehindThePinnedButtonLeavesNoTrace) {
  App app({.scenario = "full-list", .window_size = {360, 640}});
  ArriveHome(app);
  app.Screenshot("home_small");
  app.Wheel("gamesList", 40);
  app.Advance(1);
  const QImage updated = app.Screenshot("home_small_scrolled");

  // The picture taken after the scroll is compared with two that follow a change of the panel's
  // opacity, which makes it draw anew. At 0 the panel is invisible and the picture must differ,
  // which shows that the comparison can fail. At 1 it must match exactly, so a row left behind by
  // the scroll would be noticed.
  for (const double opacity : {0, 1}) {
    app.Find("partyPanel")->setOpacity(opacity);
    const QImage redrawn = app.Screenshot("home_small_redrawn");
    EXPECT_EQ(redrawn == updated, opacity == 1);
  }
}

TEST(Home, AnEmptyListSaysWhatToDoAndSuggestsAnOpponent) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  app.Screenshot("home_empty");
  EXPECT_TRUE(app.Shows("noGames"));

  const QString skipped = app.Text("suggestion/name");
  app.Click("skipSuggestion");
  app.Advance(0.6);
  const QString chosen = app.Text("suggestion/name");
  EXPECT_NE(chosen, skipped);

  app.Click("suggestion");
  app.WaitForLevel("Gameboard");
  app.Settle();
  EXPECT_TRUE(GameAgainst(chosen));
  // Taking the suggestion starts a game at once, and the client's own count of coins must agree
  // with the server's afterwards.
  EXPECT_EQ(SvcPlayerInventory::Instance().CoinsCount(), CoinsOnServer(app));
}

TEST(Home, AnInvitationIsAcceptedAndAnotherDeclined) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  const int coins = ShownCoins(app);
  RemotePlayer ada(app, "Ada");
  RemotePlayer bo(app, "Bo");
  const qint64 accepted = ada.Invite();
  const qint64 declined = bo.Invite();

  OpenGameFromList(app, declined);
  app.WaitForPopup(kPayToPlay);
  app.Advance(0.5);
  app.Screenshot("home_invitation");
  // Going back from the price leaves the invitation unanswered: Bo hears nothing, and the same
  // game can be opened again below to be declined.
  app.Back();
  app.WaitUntilGone(kPayToPlay);
  EXPECT_THAT(bo.Pushes(), IsEmpty());

  OpenGameFromList(app, declined);
  app.Click("cancel");
  app.WaitUntilGone(Format("game{0}", declined));
  EXPECT_THAT(bo.Pushes(), Contains(kRejectPush));
  EXPECT_EQ(ShownCoins(app), coins);

  OpenGameFromList(app, accepted);
  app.Click("valid");
  app.WaitForLevel("Gameboard");
  // Accepting costs the stake and declining costs nothing. With 500 coins and a stake of 50, the
  // server still holds 500 after the refusal and 450 after the acceptance.
  EXPECT_EQ(CoinsOnServer(app), coins - GameAgainst("Ada")->betPrice);
  EXPECT_EQ(SvcPlayerInventory::Instance().CoinsCount(), CoinsOnServer(app));
}

TEST(Home, AnInvitationInAnotherLanguageAsksFirst) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  RemotePlayer ada(app, "Ada");
  const qint64 game = ada.Invite("fr_FR");

  OpenGameFromList(app, game);
  app.Advance(0.5);
  app.Screenshot("home_invitation_language");
  // The key is taken from the popup that is open and kept, so that the test can wait for the same
  // question to go and later to come back.
  const QString question = app.PopupKey();
  EXPECT_TRUE(app.Text(question).contains("Ada challenges you in another language"));
  app.Back();
  app.WaitUntilGone(question);
  app.Settle();
  EXPECT_EQ(app.http().Count("/play/resign"), 0) << "the key leaves the question unanswered";
  EXPECT_THAT(ada.Pushes(), Not(Contains(kRejectPush)));
  EXPECT_TRUE(app.Shows(Format("game{0}", game)));

  OpenGameFromList(app, game);
  app.WaitForPopup(question);
  app.Click("cancel");
  app.WaitUntilGone(Format("game{0}", game));
  EXPECT_THAT(ada.Pushes(), Contains(kRejectPush));
}

TEST(Home, NamesAndNewsFromTheServerAreShownAsWritten) {
  constexpr auto kName = "<i>Bo";
  constexpr auto kStory = "<b>Big</b> news";
  App app({.scenario = "returning"});
  // Set before the arrival, so that the first request for the news already gets the story with the
  // tags in it.
  app.http().Handle(
      "/news/current",
      HttpReply(PruvelHelper::serialize(dto::CurrentStoryResponseDto{99, "en_US", kStory})));
  ArriveHome(app);
  RemotePlayer bo(app, kName);
  const qint64 game = bo.Invite("fr_FR");

  EXPECT_THAT(RowText(app, game).toStdString(), testing::HasSubstr(kName));
  EXPECT_GT(LabelsShowingAsWritten(kName), 0);
  OpenGameFromList(app, game);
  app.WaitForPopup(app.PopupKey());
  app.Advance(0.5);
  // Counts across the whole canvas, where the row behind the popup is still active, so the name
  // has to be found at least twice.
  EXPECT_GT(LabelsShowingAsWritten(kName), 1) << "the row and the question";
  app.Click("cancel");
  app.WaitUntilGone(Format("game{0}", game));

  OpenGifts(app);
  app.Click("news/collect");
  app.WaitForPopup("PopupNewsMessageController");
  app.Advance(0.5);
  EXPECT_EQ(LabelsShowingAsWritten(kStory), 1);
}

TEST(Home, ANudgeReachesTheOpponentAndIsNotOfferedAgainForAnHour) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  RemotePlayer ada(app, "Ada");
  const qint64 game = ada.Invite();
  // Passes the player's own turn from a second device, which leaves the move to Ada. A nudge makes
  // sense only while the opponent is the one to move.
  RemotePlayer::OnAnotherDevice(app).Pass(game);
  const auto offersNudge = [&] {
    // The list is loaded again before looking, so that the answer rests on what the server says
    // now and not on how the row was left by the last click.
    SvcPlayerGames::Refresh();
    app.Settle();
    return app.Shows(RevealGameRow(app, game) + "/nudge");
  };
  ASSERT_TRUE(offersNudge());

  app.Click("nudge");
  app.Settle();
  app.Screenshot("home_nudged");
  EXPECT_THAT(ada.Pushes(), Contains(kNudgePush));
  EXPECT_FALSE(offersNudge());
  // One second more than an hour, since 3600 seconds would sit right on the limit.
  app.clock().Advance(3601);
  EXPECT_TRUE(offersNudge());

  ada.Say(game, "Patience");
  app.WaitFor("chatBadge");
  EXPECT_EQ(app.Text("chatBadge"), "1");
}

TEST(Home, AMessageCountedBeforeItsNotificationArrivesIsCountedOnce) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  RemotePlayer ada(app, "Ada");
  const qint64 game = ada.Invite();
  ada.Say(game, "Hello");
  // Waits before reading, so that both ways by which a message can raise the count, the list and
  // the notification, have had their turn.
  const auto badge = [&] {
    app.Settle();
    app.Advance(1);
    return app.Text(RevealGameRow(app, game) + "/chatBadge");
  };
  ASSERT_EQ(badge(), "1");

  // The notification of a message can come after a count that already holds it.
  app.http().Hold("/push/poll");
  ada.Say(game, "Are you there?");
  // With the poll held, the refreshed list is what brings the count to 2. The notification
  // released afterwards is about the same message and must not make it 3.
  SvcPlayerGames::Refresh();
  EXPECT_EQ(badge(), "2");
  app.http().Release("/push/poll");
  EXPECT_EQ(badge(), "2");

  // A message that arrives in the usual way still adds one, so the app has not simply stopped
  // counting notifications.
  ada.Say(game, "Hello?");
  EXPECT_EQ(badge(), "3");
}

TEST(Home, NobodyWithAGameInTheListIsSuggested) {
  App app({.scenario = "returning"});
  // Both players exist before the app arrives home, so that its first request for suggestions can
  // already name them.
  RemotePlayer priya(app, "Priya");
  RemotePlayer quinn(app, "Quinn");
  ArriveHome(app);
  ASSERT_EQ(app.Text("suggestion/name"), "Priya");

  const qint64 challenge = priya.Invite();
  app.Settle();
  app.Advance(1);
  ASSERT_TRUE(RowText(app, challenge).contains("Priya challenges you!"));
  // Priya's challenge puts her in the list, so the suggestion has to move on to Quinn without any
  // click by the player.
  EXPECT_EQ(app.Text("suggestion/name"), "Quinn");

  app.Click("suggestion");
  app.WaitForLevel("Gameboard");
  app.Back();
  app.WaitForLevel("Home");
  PullGamesList(app);
  app.Settle();
  app.Advance(1);
  ASSERT_TRUE(RowText(app, GameAgainst("Quinn")->id).contains("Quinn"));
  // Without a suggestion on show, the comparisons below would prove nothing, as a missing name
  // differs from both.
  ASSERT_TRUE(app.Shows("suggestion"));
  for (const QString& listed : {"Priya", "Quinn"})
    EXPECT_NE(app.Text("suggestion/name"), listed) << listed.toStdString();
}

// A server may well suggest only players whom the list already holds. The app shows none of them,
// and asks for new suggestions no more than the player's actions and the list's changes call for.
TEST(Home, SuggestionsOfListedPlayersOnlyAreNotAskedForAgainAndAgain) {
  App app({.scenario = "returning"});
  RemotePlayer priya(app, "Priya");
  RemotePlayer quinn(app, "Quinn");
  const QString priyas = priya.public_id();
  const QString quinns = quinn.public_id();
  // Every reply names the same two players, whatever the server would have suggested. Once both
  // have invited the player, no reply can offer anyone new.
  EditReplies<dto::PlayerSuggestionsResponseDto>(
      app, "/player/suggestions", [&](dto::PlayerSuggestionsResponseDto& reply) {
        reply.suggestions = {dto::PlayerSuggestionDto{.name = "Priya", .publicId = priyas},
                             dto::PlayerSuggestionDto{.name = "Quinn", .publicId = quinns}};
      });
  ArriveHome(app);
  ASSERT_EQ(app.Text("suggestion/name"), "Priya");

  priya.Invite();
  quinn.Invite();
  // Counted after the invitations and before the pull. The ten seconds that follow would let an
  // app that asks again after each useless reply run far past the two requests allowed.
  const int before = app.http().Count("/player/suggestions");
  PullGamesList(app);
  app.Advance(10);
  ASSERT_TRUE(RowText(app, GameAgainst("Quinn")->id).contains("Quinn challenges you!"));
  EXPECT_FALSE(app.Shows("suggestion"));
  EXPECT_LE(app.http().Count("/player/suggestions") - before, 2);
}

TEST(Home, ASwipeUncoversTheButtonThatResigns) {
  App app({.scenario = "full-list"});
  ArriveHome(app);
  const qint64 game = GameAgainst("Margot")->id;

  SwipeGameRow(app, game);
  app.Screenshot("home_swiped");
  // A tap on a row that is swiped open has to close it and not open the game, hence the check that
  // the level is still Home.
  app.Click(RevealGameRow(app, game));
  app.WaitUntilGone("resign");
  EXPECT_EQ(app.Level(), "Home");

  SwipeGameRow(app, game);
  app.Click("resign");
  app.Advance(0.5);
  app.Screenshot("home_resign");
  app.Click("valid");
  app.Settle();
  EXPECT_EQ(app.http().Last("resign").Param("gameId"), ToText(game));
  app.WaitUntilGone(Format("game{0}", game));
}

TEST(Home, APullHoldsTheListDownUntilTheRefreshEndsEitherWay) {
  App app({.scenario = "full-list"});
  ArriveHome(app);
  // How far the list's lower edge lies below that of the pinned button. It is 0 at rest, as the
  // end of each round checks.
  const auto pulled = [&] {
    return WorldRect(app.Find("gamesList")).bottom() - WorldRect(app.Find("newGame")).bottom();
  };

  // The refusal stands between two successes, so the last round also shows that a failed refresh
  // does not spoil the next one.
  for (const bool fails : {false, true, false}) {
    app.http().ClearRequests();
    app.http().Hold(kGameList);
    if (fails) app.http().Script(kGameList, RefusalWith("UK0000"));
    PullGamesList(app);
    app.Advance(1.2);
    if (fails) app.Screenshot("home_refreshing");
    EXPECT_NEAR(pulled(), app.Find("refreshSpinner")->height(), 1);
    // A second pull while the first request is still held must not send another. The requests were
    // cleared at the start of the round, so the count has to be 1.
    PullGamesList(app);
    EXPECT_EQ(app.http().Count(kGameList), 1);

    app.http().Release(kGameList);
    app.Advance(2);
    EXPECT_EQ(pulled(), 0);
  }
}

TEST(Home, BackLeadsThroughTheGiftsAndTheTabsToTheExit) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  EXPECT_TRUE(app.Shows("profileWarning"));
  app.Click("profileTab");
  app.WaitForPopup("PopupProfileExplanation");
  app.Click("valid");
  app.Settle();
  app.Screenshot("home_profile");
  app.Click("moreTab");
  app.Advance(0.3);
  app.Screenshot("home_more");

  app.Click("coins");
  app.WaitForLevel("Shop");
  app.Back();
  app.WaitForLevel("Home");
  EXPECT_FALSE(app.Shows("partyPanel")) << "the last tab is shown again";
  EXPECT_FALSE(app.Shows("profileWarning"));

  // The gifts lie over the tab that was open. The first step back closes them and leaves that tab,
  // the second leads to the games tab, and the third asks about leaving the app.
  app.Click("gifts");
  app.WaitFor("GiftsPanel");
  app.Back();
  app.WaitUntilGone("GiftsPanel");
  EXPECT_FALSE(app.Shows("partyPanel"));
  app.Back();
  app.WaitFor("partyPanel");
  app.Back();
  app.WaitForPopup(TavlinAppRoot::KEY_EXIT_POPUP);
}

TEST(Home, ReloadsInTheBackgroundWithoutBlockingInputButTheStakesAreWaitedOn) {
  constexpr auto kBets = "/game/conf";
  App app({.scenario = "returning"});
  ArriveHome(app);
  const auto& config = SvcConfigManager::Instance();
  const QStringList reloaded{kBets, "/player/stats/user", "/friend/stats"};
  std::map<QString, int> loads;
  for (const QString& path : reloaded) {
    app.http().Hold(path);
    loads[path] = app.http().Count(path);
  }
  // Runs past the longest of the three intervals, so that each reload falls due. If they were 30,
  // 60 and 90 seconds, this would play 95. The first could fall due three times, yet each path may
  // be asked for just once more, because its reply is still held.
  app.Advance(std::max({config.PlayerInventoryRefreshTimeNotif(), config.PlayerStatsRefreshTime(),
                        config.PlayerFriendsStatsRefreshTime()}) +
                  5,
              0.5);
  for (const QString& path : reloaded) {
    ASSERT_EQ(app.http().Count(path), loads[path] + 1) << path.toStdString();
  }
  // The canvas takes input as long as it blocks raycasts. It therefore has to stay true during the
  // reloads in the background, and turns false while the player waits for the stakes.
  EXPECT_TRUE(BlocksRaycasts(FindWithTag("Canvas")));
  app.Click("moreTab");
  app.Advance(0.3);
  EXPECT_FALSE(app.Shows("partyPanel"));

  for (const QString& path : reloaded) app.http().Release(path);
  app.Settle();
  app.http().Hold(kBets);
  app.Click("gamesTab");
  OpenNewGame(app);
  app.Click("versusRandom");
  app.Advance(1);
  EXPECT_FALSE(BlocksRaycasts(FindWithTag("Canvas"))) << "the stakes are being loaded";
  app.http().Release(kBets);
  app.WaitForLevel("BetChoiceV2");

  // Also when they come while a reload in the background is under way.
  app.Back();
  app.WaitForLevel("PreBetChoice");
  app.Settle();
  const int betLoads = app.http().Count(kBets);
  app.http().Hold(kBets);
  app.Advance(config.PlayerInventoryRefreshTimeNotif() + 2, 0.5);
  ASSERT_EQ(app.http().Count(kBets), betLoads + 1);
  EXPECT_TRUE(BlocksRaycasts(FindWithTag("Canvas")));
  app.Click("versusRandom");
  app.Advance(1);
  EXPECT_FALSE(BlocksRaycasts(FindWithTag("Canvas"))) << "the stakes wait on the reload";
  app.http().Release(kBets);
  app.WaitForLevel("BetChoiceV2");
  app.Settle();
  // The click waited for the reload that was already under way and used its reply. A request of
  // its own would have made the count betLoads + 2.
  EXPECT_EQ(app.http().Count(kBets), betLoads + 1);
}

TEST(Home, ALaunchNotificationOpensItsGame) {
  App app({.scenario = "full-list"});
  ArriveHome(app);
  const qint64 game = GameAgainst("Margot")->id;

  // The doubled braces are how Format writes single ones. The payload names the local player in
  // "u" and the game in "g", and the last check follows that id into the request that loads the
  // board.
  app.Relaunch(Format(R"({{"t":"0","v":"1","u":"{0}","g":"{1}"}})",
                      AppContext::Instance().LocalUserId(), game));
  app.WaitForLevel("Gameboard");
  EXPECT_EQ(app.http().Last("/game/load2").Param("gameId"), ToText(game));
}

TEST(Home, KeepsRoomForTheBanner) {
  App app({.scenario = "full-list,high-level"});
  ArriveHome(app);
  const SceneObject* banner = app.WaitFor("placeholderBanner");
  app.Advance(0.5);
  app.Screenshot("home_banner");
  // The edges of the banner and the tab meet to within one unit, so neither an overlap nor a gap
  // passes.
  EXPECT_NEAR(WorldRect(app.Find("gamesTab")).y(), WorldRect(banner).bottom(), 1);
}

}  // namespace
}  // namespace tavlin::test
