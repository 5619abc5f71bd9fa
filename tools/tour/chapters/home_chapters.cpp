// The list of games, the ways to a new one, the gifts and the shop.

#include "support/bet_steps.h"
#include "support/home_steps.h"
#include "tools/tour/chapters/chapters.h"

namespace tavlin::tour {
namespace {

using namespace test;

void Games(Visit& app) {
  ArriveHome(app);
  app.Look("home");
  // The reply is held back before the list is pulled; otherwise the refresh could be over before
  // its picture is taken. Release then lets the list finish.
  app.http().Hold("/game/list");
  PullGamesList(app);
  app.Look("home-refreshing");
  app.http().Release("/game/list");
  app.Settle();
  // The list stays put until its spinner has turned to the end.
  app.Advance(1);
  app.Wheel("gamesList", 40);
  app.Look("home-scrolled");
  // In some languages a question about the game's language comes before the invitation. It is
  // tested for and not simply answered, because Answer waits for its popup, and one that never
  // came would count as a fault.
  OpenGameFromList(app, GameAgainst("Priya")->id);
  // The scenario's games are in English.
  if (app.PopupKey().startsWith("confirm_")) app.Answer("confirm_", "other-language");
  app.Answer("HasToPayToPlay", "invitation", "close");
  SwipeGameRow(app, GameAgainst("Margot")->id);
  app.Look("home-swiped");
  app.Click("resign");
  app.Answer("", "resign", "cancel");

  OpenNewGame(app);
  app.Look("new-game");
  // Each row gives the button to click, the level it leads to and the name of the picture.
  const std::tuple<const char*, QString, QString> kWays[] = {
      {"versusRandom", "BetChoiceV2", "bets"},
      {"favoriteOpponents", "PartyWithFavoriteOpponents", "pick-a-favourite"},
      {"lastOpponents", "PartyWithLastOpponents", "pick-a-last-opponent"},
      {"friendCode", "AddTavlinFriend", "friend-code"}};
  for (const auto& [button, level, name] : kWays) {
    app.Click(button);
    app.WaitForLevel(level);
    app.Look(name);
    // Two of the four screens have a popup of their own to show. Both are answered here, before
    // the back key is pressed, so that BackTo acts on the screen and not on a popup.
    if (level == "BetChoiceV2") {
      app.Click("betSilver");
      app.Answer("PopupBetLockedKey", "bet-locked");
    } else if (level == "AddTavlinFriend") {
      EnterFriendCode(app, "NOBODY99");
      app.Answer("retry_Txt.Popup.Message.FriendCodeSearchError", "unknown-friend-code");
    }
    // The next button is clicked on PreBetChoice, so each round has to end there.
    app.BackTo("PreBetChoice");
  }
  app.BackTo("Home");
  // On Home the back key asks whether to quit, and "cancel" keeps the app running.
  app.Back();
  app.Answer("Exit", "quit", "cancel");
}

void GiftsAndShop(Visit& app) {
  ArriveHome(app);
  app.Answer("PopupPleaseComeBack", "welcome-back");
  app.Look("home-without-games");
  OpenGifts(app);
  app.Look("gifts");
  app.Click("news/collect");
  app.Answer("PopupNewsMessageController", "news");
  app.Click("dailyBonus/collect");
  app.Look("daily-bonus");

  app.Click("GiftsPanel/shop");
  app.WaitForLevel("Shop");
  app.Look("shop-packs");
  app.Wheel("shopAvailable", -40);
  app.Look("shop-offers");
  app.Click("coins.1200/buy");
  app.Answer("", "purchase");
  // Uses the same key as the call before. Answer waits for the end of the popup it clicked, so
  // this call meets the next popup and not the purchase question again.
  app.Answer("", "purchase-made");
}

/// The scenario of a special bet has the bet's name.
Chapter SpecialBet(const QString& name, const QString& popup) {
  // The lambda is played long after this function has returned, so it captures name and popup by
  // value. SpecialBet("pro-bet", "Pro_Bet_Popup") takes the pictures "pro-bet", "home-pro-bet" and
  // "bets-pro-bet".
  return {name, name, [=](Visit& app) {
            ArriveHome(app);
            app.Answer(popup, name);
            app.Look("home-" + name);
            OpenNewGame(app, "versusRandom", "BetChoiceV2");
            app.Look("bets-" + name);
            // A bet screen without the flash bet ends the chapter here; this is no fault.
            if (!app.Shows("betFlash")) return;
            app.Click("betFlash");
            app.Answer("Flash_Bet_Popup_Confirmation", "flash-bet-rules");
            app.WaitForLevel("Gameboard");
            app.Look("board-flash-bet", 3);
          }};
}

}  // namespace

std::vector<Chapter> HomeChapters() {
  return {{"games", "full-list", Games},
          {"gifts-and-shop", "come-back", GiftsAndShop},
          SpecialBet("pro-bet", "Pro_Bet_Popup"),
          SpecialBet("crazy-time", "Special_Bet_Crazy_Time_Popup"),
          SpecialBet("happy-hour", "Special_Bet_Happy_Hour_Popup"),
          SpecialBet("mode-seven", "Special_Bet_Mode_Seven_Popup"),
          SpecialBet("flash-bet", "Flash_Bet_Popup")};
}

}  // namespace tavlin::tour
