/*
 * Checks adding, removing and blocking friends against a list that holds ANN and BOB after login.
 * Each test sets the server's answer, makes the call, steps, and compares the callbacks with the
 * side effects: popups, list changes and reloads of other data. Some refusals count as success
 * because the wanted state already holds.
 */
#include "server_client/player_data/svc_player_friends_stats.h"

#include "protocol/dto/players.h"
#include "server_client/data_services_fixture.h"

namespace tavlin::test {
namespace {

using Friend = dto::FriendsStatsListItemDto;
using testing::ElementsAre;

struct Friends : DataServicesTest {
  Friends() {
    // The leading empty entry does not survive loading: once ANN and BOB are removed, the list is
    // expected to be empty.
    ServeWithNullEntry("/friend/stats", dto::FriendsStatsListResponseDto{
                                            .items = {Friend{}, Friend{.publicId = "ANN"},
                                                      Friend{.publicId = "BOB"}}});
    LogIn<SvcPlayerFriendsStats>();
  }

  SvcPlayerFriendsStats& friends = SvcPlayerFriendsStats::Instance();
};

TEST_F(Friends, AddingReloadsTheListOrExplainsTheRefusal) {
  Serve("/friend/new", dto::AddFriendResponseDto{});
  friends.AddFriend("EVE", Note("added"), Note("failed"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("added"));
  // One request comes from login, the other from the reload after adding.
  EXPECT_EQ(http.Count("/friend/stats"), 2);

  // FR0001 and FR0002 end in the success callback. The first two codes open a popup, and UK0000
  // takes the general error path.
  const std::pair<QString, QStringList> kRefusals[] = {
      {"FR0000", {"show CantAddFriend", "failed"}},
      {"PB0000", {"show CantAddFriend", "failed"}},
      {"UK0000", {"error UK0000", "failed"}},
      {"FR0001", {"added"}},
      {"FR0002", {"added"}},
  };
  for (const auto& [code, calls] : kRefusals) {
    Refuse("/friend/new", code);
    friends.AddFriend("ANN", Note("added"), Note("failed"));
    Step();
    EXPECT_EQ(TakeCalls(), calls) << code.toStdString();
  }
  EXPECT_FALSE(friends.IsFriend("ANN"));
  shell->button();
  EXPECT_THAT(TakeCalls(), ElementsAre("close CantAddFriend"));
}

TEST_F(Friends, RemovingEditsTheListAlsoWhenTheServerHadAlreadyDoneSo) {
  NoteEvent(friends.OnPlayerDataChanged, "changed");
  const auto remove = [&](const QString& id) {
    friends.RemoveFriend(id, Note("removed"), Note("failed"));
    Step();
    return TakeCalls();
  };
  Refuse("/friend/delete", "UK0000");
  EXPECT_THAT(remove("ANN"), ElementsAre("error UK0000", "failed"));
  // FR0003 counts as removed. Ids are compared with case: "ann" matches no entry, so the list
  // stays unchanged and no event follows, while "ANN" is taken out and announced.
  Refuse("/friend/delete", "FR0003");
  EXPECT_THAT(remove("ann"), ElementsAre("removed"));
  EXPECT_THAT(remove("ANN"), ElementsAre("removed", "changed"));
  Serve("/friend/delete", dto::DeleteFriendResponseDto{.friendId = "BOB"});
  EXPECT_THAT(remove("BOB"), ElementsAre("removed", "changed"));
  EXPECT_TRUE(friends.Data()->items.empty());
}

TEST_F(Friends, BlockingRefreshesTheGamesAndLeavesTheBoard) {
  const auto block = [&] {
    friends.BlackListFriend("ANN", Note("blocked"), Note("failed"));
    Step();
    return TakeCalls();
  };
  Refuse("/block/player", "UK0000");
  EXPECT_THAT(block(), ElementsAre("failed"));
  // An unsuccessful reply still runs the success callback, but adds a popup and leaves the game
  // list alone.
  Serve("/block/player", dto::BlockPlayerResponseDto{.success = false});
  EXPECT_THAT(block(), ElementsAre("blocked", "show AlreadyBlackList"));
  EXPECT_EQ(http.Count("/game/list"), 0);

  Serve("/block/player", dto::BlockPlayerResponseDto{.success = true});
  EXPECT_THAT(block(), ElementsAre("blocked"));
  EXPECT_EQ(http.Count("/game/list"), 1);
  // From the game board, a successful block also leads back to Home.
  shell->level = "Gameboard";
  EXPECT_THAT(block(), ElementsAre("blocked", "reload Home"));
}

}  // namespace
}  // namespace tavlin::test
