/*
 * Runs the launcher inside a whole app whose server answers are scripted, and judges each call by
 * three things: the popup it leads to, the requests it sends and the coins left. The local coin
 * count is compared with the server's, so a stake that is taken and not given back shows up as a
 * difference.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_preference_service.h"
#include "home/bets/svc_game_bet.h"
#include "home/launcher/game_launcher_service.h"
#include "leagues_shop/shop/svc_special_shop.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/popups/svc_popup.h"
#include "support/home_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

constexpr auto kCreate = "/game/new/friend_code";
constexpr auto kLoad = "/game/load2";
constexpr auto kNoCoins = "PopupNotEnoughCoins";

struct GameLauncher : testing::Test {
  GameLauncher() {
    ArriveHome(app);
    // The out-of-coins prompt is the plain question until the special offer is due again.
    UserPreferenceService::Registered().SaveValue(SvcSpecialShop::SpecialOfferTimeKey,
                                                  Time::UtcNow().toSecsSinceEpoch());
  }

  void Refuse(const QString& path, const QString& code) {
    app.http().Script(path, RefusalWith(code));
  }
  /// The key of the popup that the last call has led to, which is closed.
  QString TakePopup() {
    // The answer and its popup have to arrive before the key is read. Closing the popup afterwards
    // keeps it from being taken for the result of the next call.
    app.Settle();
    const QString key = app.PopupKey();
    SvcPopup::Instance().CloseAllPopupImmediatly();
    return key;
  }
  static GameLauncherService& Launcher() { return GameLauncherService::Instance(); }
  static int Coins() { return SvcPlayerInventory::Instance().CoinsCount(); }

  // Members are built before the constructor's body runs, so ArriveHome gets a finished app
  // although it is declared last.
  App app{{.scenario = "returning"}};
};

TEST_F(GameLauncher, EachRefusalToCreateGetsItsPopupAndCostsNothing) {
  const std::pair<QString, QString> kCases[] = {
      {"GA0003", kNoCoins},
      {"ID1007", "retry_Txt.Popup.Message.FriendCodeSearchError"},
      {"PB0001", "retry_Txt.Popop.Message.BlockedPlayer"},
      {"AI0000", "retry_Txt.Popup.Message.RemoteAiMaxGames"},
      {"PA0000", "retry_Error_NET_PA0000"},
      {"", "retry_Error_NET_Unspecified"}};
  for (const auto& [code, popup] : kCases) {
    Refuse(kCreate, code);
    Launcher().CheckCoinsAndCreateGame(GameType::FRIEND_CODE, "CODE",
                                       SvcGameBet::Instance().GetWithFriendBetConf());
    EXPECT_EQ(TakePopup(), popup);
    EXPECT_EQ(Coins(), CoinsOnServer(app));
  }
}

TEST_F(GameLauncher, SendsNothingWithoutABetAKnownTypeOrEnoughCoins) {
  // Neither a missing bet nor a random game started this way gets as far as a popup.
  Launcher().CheckCoinsAndCreateGame(GameType::FRIEND_CODE, "CODE", nullptr);
  Launcher().CreateGameAndStart(GameType::RANDOM);
  EXPECT_EQ(TakePopup(), "");
  Launcher().CheckCoinsAndCreateGame(GameType::FRIEND_CODE, "CODE",
                                     dto::BetConfDto{.bet = Coins() + 1});
  EXPECT_EQ(TakePopup(), kNoCoins);
  Launcher().LoadGameAndStart(1, Coins() + 1, /*confirmPayment=*/false);
  EXPECT_EQ(TakePopup(), kNoCoins);
  // The sum is zero only if neither path was asked, so every refusal above was decided locally.
  EXPECT_EQ(app.http().Count(kCreate) + app.http().Count(kLoad), 0);

  // A bet of exactly the whole balance is enough; only one coin more is refused.
  Launcher().CheckCoinsAndCreateGame(GameType::FRIEND_CODE, "CODE",
                                     dto::BetConfDto{.bet = Coins()});
  EXPECT_EQ(app.http().Count(kCreate), 1);
}

TEST_F(GameLauncher, TheStakeOfAGameThatFailsToLoadComesBack) {
  for (const char* code : {"GA0003", "UK0000"}) {
    Refuse(kLoad, code);
    Launcher().LoadGameAndStart(1, 20, /*confirmPayment=*/false);
    // The stake of 20 leaves the local count at once, while the server, which refuses the load,
    // never takes it.
    EXPECT_EQ(Coins(), CoinsOnServer(app) - 20);
    app.Advance(2);
    // GA0003 ends without a popup here, unlike when a game is created; UK0000 has to show one. The
    // stake comes back in both cases.
    EXPECT_EQ(TakePopup().isEmpty(), code == QString("GA0003"));
    EXPECT_EQ(Coins(), CoinsOnServer(app));
  }
}

TEST_F(GameLauncher, ExplainsTheComputersStakeUntilItIsAcceptedOnce) {
  const auto explains = [this](const char* answer) {
    Launcher().CheckBetThenLoadGameAndStart(1, 10, 0, /*confirmPayment=*/true,
                                            /*isRemoteAiGame=*/true);
    // The text is read before the click, because the click and TakePopup close what it is read
    // from.
    const bool explained =
        app.Text().contains(LocaleUtils::Get("Txt.Popup.Title.HasToPayToPlay.RemoteAi"));
    app.Click(answer);
    TakePopup();
    return explained;
  };
  // The order of the answers matters, since all four calls share one app: closing and cancelling
  // leave the explanation due, and only "valid" ends it for the next call.
  EXPECT_TRUE(explains("close"));
  EXPECT_TRUE(explains("cancel"));
  EXPECT_TRUE(explains("valid"));
  EXPECT_FALSE(explains("close"));
}

}  // namespace
}  // namespace tavlin::test
