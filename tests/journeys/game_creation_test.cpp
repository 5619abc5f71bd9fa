/*
 * Takes the app through the ways to start a game (the computer, the same device, a random rival,
 * friend codes, favourites, last opponents, a player's public code) and through the stars of the
 * opponents screen. Each test builds its own App on a named scenario, goes Home with ArriveHome
 * and then clicks as a player would. Where a game is made, ExpectNewGame checks the board, returns
 * home and compares the coins with a running total, so a later game in a test depends on the
 * stakes of the earlier ones. The refusals are checked by counting creation requests or by finding
 * the coins unchanged.
 */
#include <gmock/gmock.h>

#include "engine/ui/input_field.h"
#include "foundation/model/app_context.h"
#include "game_board/game_data/current_game.h"
#include "home/bets/bet_choice_helper.h"
#include "home/suggestions/svc_last_opponents.h"
#include "shell/app_root/tavlin_app_root.h"
#include "support/bet_steps.h"
#include "support/home_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

using enum dto::GameTypeDto;

/// Expects the board of a new game, and returns home with the server's balance on show.
void ExpectNewGame(App& app, dto::GameTypeDto type, int coins_left) {
  // The order matters: the game is read once its board is up, and the coins once Home is back.
  // coins_left is what remains after every stake of the test so far, as 980 and then 960 for two
  // friend-code games at 20 each.
  app.WaitForLevel("Gameboard");
  EXPECT_EQ(CurrentGame()->info->type, type);
  TavlinAppRoot::Root()->GoBackTo("Home");
  app.WaitForLevel("Home");
  EXPECT_EQ(CoinsShown(app), coins_left);
  EXPECT_EQ(CoinsOnServer(app), coins_left);
}

// Returns the public id of the first entry with that name. An unknown name throws, which ends the
// test here instead of letting it click a row with an empty id. The list must be loaded before the
// call.
QString LastOpponent(const QString& name) {
  for (const auto& opponent : SvcLastOpponents::Instance().Data()->opponents) {
    if (opponent->name == name) return opponent->publicId;
  }
  throw Error(name + " is no last opponent");
}

// The star is judged by the scale of its filled picture, which must be exactly 1. The waiting
// comes first because a star still growing or shrinking would read as not starred.
bool IsStarred(App& app, const QString& row) {
  app.Settle();
  app.Advance(0.5);
  return app.WaitFor(row + "/filled")->scale() == 1;
}

TEST(GameCreation, AgainstTheComputerAStrangerAndSomebodyAtTheSameDevice) {
  App app({.scenario = "returning"});
  ArriveHome(app);

  OpenNewGame(app);
  Inspect(app, "bets_new_game");
  app.Click("versusComputer");
  ExpectNewGame(app, REMOTE_AI, 990);

  OpenNewGame(app, "passAndPlay", "Gameboard");
  // A game on one device takes no stake: the 990 left by the game against the computer stand.
  ExpectNewGame(app, PASS_AND_PLAY, 990);

  OpenNewGame(app, "versusRandom", "BetChoiceV2");
  Inspect(app, "bets_choice");
  EXPECT_TRUE(app.Shows("betSilver/locked"));
  // A locked bet answers with a popup and leaves the choice open, so the copper bet can be clicked
  // straight after. Only the copper bet is paid: 990 - 50 = 940.
  app.Click("betSilver");
  AnswerPopup(app, "PopupBetLockedKey", "bets_locked");
  app.Click("betCopper");
  ExpectNewGame(app, BET_AND_WIN, 940);
}

TEST(GameCreation, ByFriendCodeAndThenFromTheListsAndTheBetChoice) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  const QString pal = RemotePlayer(app, "Nora").public_id();

  OpenNewGame(app, "favoriteOpponents", "PartyWithFavoriteOpponents");
  EXPECT_TRUE(app.Shows("empty"));
  Inspect(app, "bets_no_favorites");
  app.Back();
  app.Click("friendCode");
  app.WaitForLevel("AddTavlinFriend");
  Inspect(app, "bets_friend_code");
  // The code is entered in lower case with two foreign characters after its second one, so AB12CD
  // would become ab-é12cd. The game must start all the same.
  EnterFriendCode(app, pal.toLower().insert(2, "-é"));
  ExpectNewGame(app, FRIEND_CODE, 980);

  app.Relaunch();
  app.WaitForLevel("Home");
  OpenNewGame(app, "favoriteOpponents", "PartyWithFavoriteOpponents");
  // The list was empty before the friend-code game. Nora now has a row in it, named by her public
  // id.
  app.Click(pal);
  ExpectNewGame(app, FRIEND_CODE, 960);

  const QString stranger = RemotePlayer(app, "Omar").public_id();
  // Opens the bet choice directly with Omar's id and name, without passing through a list. Such a
  // game is of type PLAYER_CODE, and its request must carry his id.
  TavlinAppRoot::Root()->SwitchToLevel("BetChoiceV2", BetChoiceHelper::CreateInitPublicCodeParam(
                                                          stranger, "Omar", {}, 0, false, false));
  app.WaitForLevel("BetChoiceV2");
  Inspect(app, "bets_choice_invitation");
  EXPECT_TRUE(app.Text().contains("Your invitation to\nOmar")) << app.Text().toStdString();
  app.Click("betFriendly");
  ExpectNewGame(app, PLAYER_CODE, 940);
  EXPECT_EQ(app.http().Last("/game/new/player_code").Param("opponentPublicId"), stranger);
}

TEST(GameCreation, ALastOpponentIsInvitedByFriendCode) {
  App app({.scenario = "full-list"});
  ArriveHome(app);
  // The balance is read from the server, so the test does not depend on what the scenario grants.
  const int coins = CoinsOnServer(app);
  OpenNewGame(app, "favoriteOpponents", "PartyWithFavoriteOpponents");
  Inspect(app, "bets_pick_favorite");
  app.Back();
  app.Click("lastOpponents");
  app.WaitForLevel("PartyWithLastOpponents");
  Inspect(app, "bets_pick_last_opponent");
  app.Click(LastOpponent("Edda"));
  ExpectNewGame(app, FRIEND_CODE, coins - 20);
}

TEST(GameCreation, ABadCodeCostsNothing) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  const auto me = AppContext::Instance().LocalPlayer();
  const QString blocked = RemotePlayer(app, "Nora").public_id();
  // The block is made by a direct request to the server, not through the app's screens.
  app.Get(Format("/rest/block/player?playerId={0}&opponentId={1}", me->PlayerId, blocked));
  OpenNewGame(app, "friendCode", "AddTavlinFriend");
  EXPECT_EQ(app.Text("myCode"), me->PublicId);

  // Neither code may reach the server: the first has five characters without its dashes, one fewer
  // than the field asks for, and the second is the player's own.
  for (const QString& code : {QString("AB-12-3"), me->PublicId}) {
    EnterFriendCode(app, code);
    EXPECT_EQ(GetComponent<InputField>(app.Find("code"))->text(), "");
  }
  EXPECT_EQ(app.http().Count("/game/new/friend_code"), 0);

  // This code is long enough to be looked up, so its refusal comes as a popup, as does that of the
  // blocked player.
  EnterFriendCode(app, "NOBODY99");
  AnswerPopup(app, "retry_Txt.Popup.Message.FriendCodeSearchError", "bets_unknown_code");
  EnterFriendCode(app, blocked);
  AnswerPopup(app, "retry_Txt.Popop.Message.BlockedPlayer", "bets_blocked_player");

  TavlinAppRoot::Root()->GoBackTo("Home");
  app.WaitForLevel("Home");
  EXPECT_EQ(CoinsShown(app), 1000);
  EXPECT_EQ(CoinsOnServer(app), 1000);
}

TEST(GameCreation, OnlyACodeThatCanBeAFriendsStartsAGameAndARefusalSaysWhy) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  const QString own = AppContext::Instance().LocalPlayer()->PublicId;
  OpenNewGame(app, "friendCode", "AddTavlinFriend");
  const auto startable = [&] { return app.Find("play")->property("interactable").toBool(); };

  // Only the player's own code can be refused before Enter.
  const struct {
    QString typed;
    bool startable;
    // Part of the refusal expected while typing; empty when no refusal may show.
    QString told;
  } kCodes[] = {{"AB12", false, {}},
                {"AB-12-C", false, {}},
                {"AB12CD", true, {}},
                {own, false, "That is your own code"}};
  for (const auto& code : kCodes) {
    // The field is emptied first, or the next code would be added to the last one.
    GetComponent<InputField>(app.Find("code"))->SetText({});
    app.Click("code");
    app.Type(code.typed);
    app.Advance(0.1);
    EXPECT_EQ(startable(), code.startable) << code.typed.toStdString();
    EXPECT_EQ(app.Shows("codeRefused"), !code.told.isEmpty()) << code.typed.toStdString();
    if (!code.told.isEmpty()) EXPECT_TRUE(app.Text("codeRefused").contains(code.told));
  }

  const struct {
    QString typed;
    QString told;
  } kRefusals[] = {{"AB12", "at least 6"}, {own, "your own code"}};
  // After Enter the short code is explained too, though it was met with silence while being typed.
  // One more character takes the refusal away again.
  for (const auto& refusal : kRefusals) {
    EnterFriendCode(app, refusal.typed);
    app.Advance(0.3);
    EXPECT_TRUE(app.Text("codeRefused").contains(refusal.told)) << app.Text().toStdString();
    app.Screenshot("bets_refused_code");
    app.Type("Z");
    app.Advance(0.1);
    EXPECT_FALSE(app.Shows("codeRefused"));
  }
  EXPECT_EQ(app.http().Count("/game/new/friend_code"), 0);
}

TEST(GameCreation, AnEmptyPurseOrAMissingOfferCreatesNothing) {
  App app({.scenario = "empty-purse"});
  ArriveHome(app);
  OpenNewGame(app);
  // The refusal is used up by the first click, which stays on the same level. The second click
  // gets a real answer and reaches the bets.
  app.http().Script("/game/conf", RefusalWith("UK0000"));
  app.Click("versusRandom");
  app.Settle();
  EXPECT_EQ(app.Level(), "PreBetChoice");

  app.Click("versusRandom");
  app.Click("betPebble");
  ASSERT_TRUE(app.AdvanceUntil([&] { return !app.PopupKey().isEmpty(); }));
  Inspect(app, "bets_too_few_coins");
  EXPECT_EQ(app.http().Count("/game/new/bet_and_win"), 0);
  EXPECT_EQ(CoinsShown(app), 0);
}

TEST(OpponentsScreen, StarsAgreeAcrossBothTabsWhicheverListComesFirst) {
  App app({.scenario = "full-list"});
  app.http().Script("/friend/stats", RefusalWith("UK0000"));
  ArriveHome(app);
  // The favourites are refused once on arrival and then held, so the screen opens without them and
  // they come in later. The stars must agree even so.
  app.http().Hold("/friend/stats");
  app.Click("moreTab");
  app.Click("opponents");
  app.Advance(0.5);
  app.http().Release("/friend/stats");
  app.WaitForLevel("Opponents");
  Inspect(app, "bets_opponents_favorites");
  const QString favorite = LastOpponent("Margot");
  const QString other = LastOpponent("Edda");

  app.Drag(QPointF(800, 900), QPointF(500, 900), 6);
  Inspect(app, "bets_opponents_last");
  EXPECT_TRUE(IsStarred(app, "last/" + favorite));
  EXPECT_FALSE(IsStarred(app, "last/" + other));

  app.http().Script("/friend/new", RefusalWith("PA0000"));
  app.Click("last/" + other + "/star");
  // When the server refuses the new favourite, the star has to be empty again once the popup is
  // answered.
  app.Settle();
  AnswerPopup(app, app.PopupKey(), "bets_private_player");
  EXPECT_FALSE(IsStarred(app, "last/" + other));

  // Both stars are changed in one tab and checked in the other. The favourite that lost its star
  // keeps its row there, which the steps below need to open the profile.
  app.Click("last/" + other + "/star");
  app.Click("last/" + favorite + "/star");
  EXPECT_TRUE(IsStarred(app, "last/" + other));
  app.Click("favoritesTab");
  EXPECT_TRUE(IsStarred(app, "favorites/" + other));
  EXPECT_FALSE(IsStarred(app, "favorites/" + favorite));

  app.Click("favorites/" + favorite + "/profile");
  Inspect(app, "bets_profile_stake");
  EXPECT_THAT(app.Text("stake").toStdString(), testing::StartsWith("20"));
  app.Click("favorite");
  EXPECT_TRUE(IsStarred(app, "favorites/" + favorite));
}

}  // namespace
}  // namespace tavlin::test
