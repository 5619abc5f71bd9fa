/*
 * Feeds the guest warning a run of finished-game counts and collects those at which it shows. Each
 * round serves new statistics, refreshes the service, lets a frame pass and then asks. The
 * configured first count and step decide the answer, together with the kind of account.
 */
#include "server_client/player_data/svc_player_stats.h"

#include "foundation/model/app_context.h"
#include "server_client/data_services_fixture.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

struct GuestWarning : DataServicesTest {
  GuestWarning() { ConfigureWarning(5, 10); }

  static void ConfigureWarning(int first, int step) {
    Configure({{"gui.popup.warningGuestAccount.First", ToText(first)},
               {"gui.popup.warningGuestAccount.Step", ToText(step)}});
  }

  /// The counts of finished games, from `first` to `last`, at which the warning shows.
  std::vector<int> Warnings(int first, int last) {
    std::vector<int> shown;
    for (int games = first; games <= last; ++games) {
      // Won and lost games add up to `games`: for 5 they are 4 and 1.
      Serve("/player/stats/user",
            dto::UserStatsResponseDto{.nbWonGames = games - 1, .nbLostGames = 1});
      SvcPlayerStats::Refresh();
      Step();
      // Asking twice proves that a count warns once; a second yes would list it twice.
      for (int ask = 0; ask < 2; ++ask) {
        if (SvcPlayerStats::Instance().ShowGuestWarningIfNeeded()) shown.push_back(games);
      }
    }
    return shown;
  }
};

TEST_F(GuestWarning, ShowsOnceAtTheFirstCountAndAtEachMultipleOfTheStep) {
  EXPECT_THAT(Warnings(1, 31), ElementsAre(5, 10, 20, 30));
  shell->button();
  EXPECT_EQ(shell->calls.last(), "google Home");
}

TEST_F(GuestWarning, CatchesUpWithAPlayerWhoIsPastTheFirstCount) {
  // 7 is already past the first count of 5, so it warns at once; 10 follows as a multiple of the
  // step.
  EXPECT_THAT(Warnings(7, 12), ElementsAre(7, 10));
}

TEST_F(GuestWarning, NeverShowsWhenMisconfiguredOrForALinkedAccount) {
  ConfigureWarning(5, 0);
  EXPECT_THAT(Warnings(5, 10), ElementsAre());
  ConfigureWarning(5, 10);
  AppContext::Instance().SetLocalPlayer(Player::CreateByGoogleIdentityToken("g"));
  EXPECT_THAT(Warnings(5, 10), ElementsAre());
}

}  // namespace
}  // namespace tavlin::test
