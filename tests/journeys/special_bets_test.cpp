/*
 * Follows the special bets of the server's scenarios from the popup that announces one to its
 * entry in the "BetChoiceV2" list. A test starts the app on a scenario, arrives home, answers the
 * announcement and then opens the list for a new game. The flash bet tests go on to compare popups
 * with the number of requests for a new game, which tells an explanation from a start.
 */
#include <gmock/gmock.h>

#include "game_board/game_data/current_game.h"
#include "home/bets/svc_game_bet.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/app_root/tavlin_app_root.h"
#include "support/bet_steps.h"
#include "support/home_steps.h"

namespace tavlin::test {
namespace {

TEST(SpecialBets, EachIsAnnouncedOnceAndOffered) {
  const struct {
    QString scenario, popup, entry;
  } kBets[] = {{"pro-bet", "Pro_Bet_Popup", "betPro"},
               {"crazy-time", "Special_Bet_Crazy_Time_Popup", "betCrazy Time"},
               {"happy-hour", "Special_Bet_Happy_Hour_Popup", "betHappy Hour"},
               {"mode-seven", "Special_Bet_Mode_Seven_Popup", "betMode Seven"},
               {"flash-bet", "Flash_Bet_Popup", "betFlash"}};
  for (const auto& [scenario, popup, entry] : kBets) {
    SCOPED_TRACE(scenario.toStdString());
    App app({.scenario = scenario});
    ArriveHome(app);
    AnswerPopup(app, popup, "bets_popup_" + scenario);
    // Plays 30 frames of half a second. An announcement that came a second time would show up in
    // them, and the popup key would not be empty.
    app.Advance(15, 0.5);
    EXPECT_EQ(app.PopupKey(), "");

    OpenNewGame(app, "versusRandom", "BetChoiceV2");
    Inspect(app, "bets_choice_" + scenario);
    EXPECT_TRUE(app.Shows(entry));
  }
}

TEST(SpecialBets, AFlashBetIsExplainedUntilItWasAcceptedThreeTimes) {
  App app({.scenario = "flash-bet"});
  ArriveHome(app);
  AnswerPopup(app, "Flash_Bet_Popup");
  OpenNewGame(app, "versusRandom", "BetChoiceV2");
  app.Click("betFlash");
  // A cancelled explanation must not use up one of the three acceptances, nor start a game: the
  // loop below still expects the popup for games 1 to 3 and a request count of 1 after the first.
  AnswerPopup(app, "Flash_Bet_Popup_Confirmation", "bets_flash_confirmation", "cancel");

  for (int game = 1; game <= 4; ++game) {
    app.Click("betFlash");
    // At game 4 the click alone has to lead to the board, as nothing here would answer another
    // popup.
    if (game <= 3) AnswerPopup(app, "Flash_Bet_Popup_Confirmation");
    app.WaitForLevel("Gameboard");
    EXPECT_TRUE(IsFlashBet(*CurrentGame()));
    // The count runs on over the life of the app, so it equals the number of the game.
    EXPECT_EQ(app.http().Count("/game/new/bet_and_win"), game);
    TavlinAppRoot::Root()->GoBack();
    app.WaitForLevel("BetChoiceV2");
  }
}

TEST(SpecialBets, AFlashBetIsExplainedAlsoAfterTheOfferWasReloaded) {
  App app({.scenario = "flash-bet"});
  ArriveHome(app);
  AnswerPopup(app, "Flash_Bet_Popup");
  OpenNewGame(app, "versusRandom", "BetChoiceV2");
  const int loads = app.http().Count("/game/conf");
  app.Advance(SvcConfigManager::Instance().PlayerInventoryRefreshTimeNotif() + 5, 0.5);
  // Without a reload in between, the rest would prove nothing about it, so the test stops here if
  // none took place.
  ASSERT_GT(app.http().Count("/game/conf"), loads);

  app.Click("betFlash");
  app.WaitForPopup("Flash_Bet_Popup_Confirmation");
  // The explanation holds the start back: no game is requested while it is unanswered.
  EXPECT_EQ(app.http().Count("/game/new/bet_and_win"), 0);
}

TEST(SpecialBets, AnEntryLeavesTheListWhenItsBetEnds) {
  App app({.scenario = "pro-bet"});
  ArriveHome(app);
  AnswerPopup(app, "Pro_Bet_Popup");
  OpenNewGame(app, "versusRandom", "BetChoiceV2");
  // A smaller y is higher up, so the special bet stands above this ordinary entry.
  EXPECT_LT(app.Find("betPro")->y(), app.Find("betPebble")->y());

  // Moves the clock by exactly what the bet has left, so the entry has to go at the end itself and
  // not at some later refresh.
  app.clock().Advance(SvcGameBet::Instance().GetSpecialBetConfRemainingTime());
  app.WaitUntilGone("betPro", 1);
}

}  // namespace
}  // namespace tavlin::test
