/*
 * Serves configuration replies on one path and checks which bet SvcGameBet picks, how long the
 * special one lasts and when it is announced. Offer puts a reply in place and Load also logs in,
 * so a new offer reaches the service through a new login. The last test turns to the parameter
 * strings that BetChoiceHelper builds.
 */
#include "home/bets/svc_game_bet.h"

#include "foundation/utils/string_extensions.h"
#include "home/bets/bet_choice_helper.h"
#include "server_client/data_services_fixture.h"
#include "server_client/player_data/svc_player_friends_stats.h"

namespace tavlin::test {
namespace {

using enum dto::BetTypeDto;
using Bets = dto::List<dto::BetConfDto>;

constexpr auto kPath = "/game/conf";

dto::BetConfDto Special(const QString& id, dto::BetTypeDto type, qint64 seconds) {
  return {.id = id, .durationInSec = seconds, .type = type};
}

class GameBet : public DataServicesTest {
 protected:
  // Records and offered ids are passed apart, so a test can offer an id without a record or leave
  // a record unoffered.
  void Offer(const Bets& bets, const QStringList& ids,
             dto::GameTypeDto type = dto::GameTypeDto::BET_AND_WIN) {
    dto::GameConfDto game{.type = type};
    for (const QString& id : ids) game.betIds.push_back(dto::BetIdDto{id});
    Serve(kPath, dto::GameConfigsDto{bets, {game}});
  }
  SvcGameBet& Load(const Bets& bets, const QStringList& ids) {
    Offer(bets, ids);
    return LogIn<SvcGameBet>();
  }
};

TEST_F(GameBet, TheCheapestBetIsTheFirstOfferedAmongTheKnownOnes) {
  const Bets bets{dto::BetConfDto{"a", 20}, dto::BetConfDto{"b", 20}, dto::BetConfDto{"c", 50},
                  dto::BetConfDto{"unlisted", 1}};
  Offer(bets, {"c", "unknown", "b", "a"}, dto::GameTypeDto::FRIEND_CODE);
  // "unknown" has no record and "c" holds 50; "b" and "a" tie at 20, and "b" wins by its place
  // among the ids, although "a" comes first among the bets.
  EXPECT_EQ(LogIn<SvcGameBet>().GetWithFriendBetConf()->id, "b");

  Offer(bets, {"unknown"}, dto::GameTypeDto::FRIEND_CODE);
  EXPECT_FALSE(LogIn<SvcGameBet>().GetWithFriendBetConf());
}

TEST_F(GameBet, OnlyTheFirstSpecialBetCountsAndOnlyWhenItIsOffered) {
  const Bets bets{Special("pro", PRO_BET, 900), Special("flash", FLASH_BET, 900)};
  // "pro" is the first special record but is not offered, and the offered "flash" does not take
  // its place.
  EXPECT_FALSE(Load(bets, {"flash"}).HasSpecialBetConf());

  SvcGameBet& service = Load(bets, {"flash", "pro"});
  EXPECT_TRUE(service.IsCurrentProBet(service.GetBetConfForId("pro")));
  EXPECT_TRUE(service.IsCurrentProBet(bets[0])) << "a record of an older reply";
  EXPECT_FALSE(service.IsCurrentFlashBet(bets[0]));
  // Differs from the current bet by its id alone: the same type and duration do not make a match.
  EXPECT_FALSE(service.IsCurrentProBet(Special("other", PRO_BET, 900)));
  EXPECT_FALSE(service.HasFlashBetConf());

  auth.OnLogoutSuccess();
  EXPECT_EQ(service.GetSpecialBetConfRemainingTime(), -1);
}

TEST_F(GameBet, TheCountdownStartsWithTheRequestAndItsEndReloadsTheOffer) {
  http.Hold(kPath);
  SvcGameBet& service = Load({Special("pro", PRO_BET, 60)}, {"pro"});
  Wait(5);
  http.Release(kPath);
  Step();
  // The reply was held back for 5 of the 60 seconds, which leaves 55 rather than a fresh 60.
  EXPECT_NEAR(service.GetSpecialBetConfRemainingTime(), 55, 0.1);

  Wait(55);
  // The first read at the end gives 0 and the same call straight after gives -1, so these two
  // checks cannot be swapped.
  EXPECT_EQ(service.GetSpecialBetConfRemainingTime(), 0);
  EXPECT_EQ(service.GetSpecialBetConfRemainingTime(), -1);
  EXPECT_FALSE(service.GetBetConfForId("pro"));
  Wait(1);
  EXPECT_EQ(http.Count(kPath), 2);
}

TEST_F(GameBet, ALongEnoughBetIsAnnouncedOnceEvenAcrossLaunches) {
  // 600 seconds are too short and 601 are enough, so the limit itself does not count.
  EXPECT_FALSE(Load({Special("a", PRO_BET, 600)}, {"a"}).ShouldShowSpecialBetPopup());
  EXPECT_TRUE(Load({Special("a", PRO_BET, 601)}, {"a"}).ShouldShowSpecialBetPopup());
  SvcGameBet::Instance().SetSpecialBetPopupShown();

  platform.Relaunch();
  EXPECT_FALSE(Load({Special("a", PRO_BET, 601)}, {"a"}).ShouldShowSpecialBetPopup());
  EXPECT_TRUE(Load({Special("b", PRO_BET, 601)}, {"b"}).ShouldShowSpecialBetPopup());
}

TEST_F(GameBet, AFavouriteIsInvitedByFriendCodeAndAnyNameKeepsToItsParameter) {
  Serve("", dto::FriendsStatsListResponseDto{{dto::FriendsStatsListItemDto{.publicId = "PAL"}}});
  LogIn<SvcPlayerFriendsStats>();
  const auto params = [](const QString& code, bool from_profile, bool forced) {
    return BetChoiceHelper::CreateInitPublicCodeParam(code, {}, {}, 0, from_profile, forced);
  };
  EXPECT_EQ(params("PAL", false, false), "gameType=FRIEND_CODE,opponentId=PAL,p=False");
  EXPECT_EQ(params("NEW", true, false), "gameType=PLAYER_CODE,opponentId=NEW,p=True");
  EXPECT_EQ(params("NEW", false, true), "gameType=FRIEND_CODE,opponentId=NEW,p=False");

  // A comma parts the entries and an equals sign parts key from value, so a raw name with both
  // would break up the string; OpponentName has to give it back unchanged.
  const QString name = "Ann, 2=3 \"Zoë\"";
  const auto named = StringExtensions::AsParamsDict(
      BetChoiceHelper::CreateInitPublicCodeParam("NEW", name, {}, 0, false, false));
  EXPECT_EQ(named.value("opponentId"), "NEW");
  EXPECT_EQ(BetChoiceHelper::OpponentName(named.value("name")), name);
}

}  // namespace
}  // namespace tavlin::test
