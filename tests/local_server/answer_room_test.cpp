// What the answers kept for keyed requests may take, and what a crowd of them may not push out.

#include <httplib.h>

#include <QTemporaryDir>

#include "local_server/http_front.h"
#include "local_server/server_fixture.h"
#include "local_server/store/database.h"
#include "local_server/world/refusal.h"

namespace tavlin::test {
namespace {

constexpr auto kPurchase = "/shop/virtual/purchase";
constexpr int kHour = 60 * 60;

class AnswerRoom : public ServerTest {
 protected:
  static Parameters Keyed(Parameters parameters, const QByteArray& key) {
    parameters["requestKey"] = key;
    return parameters;
  }

  /// Rubies after a pack of coins bought with the key.
  int Buy(const Account& who, const QByteArray& key) {
    return Ask<dto::UserInventoryResponseDto>(who, kPurchase,
                                              Keyed({{"productId", "coins.250"}}, key))
        .rubyCount;
  }

  /// Guests as fast as new accounts may be made, from a minute on.
  std::vector<Account> Guests(int count) {
    std::vector<Account> guests;
    while (std::ssize(guests) < count) {
      if (guests.size() % kSignUpsAMinute == 0) Wait(60);
      guests.push_back(SignUp());
    }
    return guests;
  }

  /// As the client sends it, outside the fixture's check that every reply is a 200.
  server::Reply Send(const Account& who, const QString& path, Parameters parameters) {
    parameters.insert({{"playerId", who.id}, {"locale", "en_US"}});
    return Get("/rest" + path, parameters);
  }

  static std::string CodeOf(const server::Reply& reply) {
    return PruvelHelper::deserialize<dto::ErrorResponseDto>(reply.body)->code.toStdString();
  }

  static inline const int kSignUpsAMinute = server::ServerOptions().sign_ups_per_minute;
};

// Fresh guests cost a program nothing but the time to ask, and their answers are the same size
// as a player's.
TEST_F(AnswerRoom, APurchaseKeyOutlivesTheKeyedActsOfACrowdOfFreshGuests) {
  const Account ann = SignUp();
  const int rubies = Buy(ann, "pack");
  int key = 0;
  for (const Account& guest : Guests(240)) {
    for (int act = 0; act < 100; ++act) {
      ASSERT_EQ(Send(guest, "/player/start", Keyed({}, QByteArray::number(++key))).status, 200);
    }
  }
  EXPECT_EQ(Buy(ann, "pack"), rubies);
  EXPECT_EQ(Purse(ann).rubyCount, rubies);
}

// A game's answer is among the largest, and a player opens games many times an hour.
TEST_F(AnswerRoom, APlayersOwnActsOfAnHourLeaveTheirPurchaseKept) {
  const Account ann = SignUp();
  const int rubies = Buy(ann, "pack");
  const qint64 game = Create(ann, "pass_and_play");
  for (int load = 0; load < 300; ++load) {
    Ask<LoadedGame>(ann, "/game/load2", Keyed({{"gameId", game}}, QByteArray::number(load)));
  }
  EXPECT_EQ(Buy(ann, "pack"), rubies);
  EXPECT_EQ(Purse(ann).rubyCount, rubies);
}

// Past the bound of one player, it is that player's oldest answers that go, by number or by bytes.
TEST_F(AnswerRoom, APlayerPastTheirBoundPushesOutTheirOwnOldestAndNobodyElses) {
  for (const server::AnswerRoom room :
       {server::AnswerRoom{.per_player = 10}, server::AnswerRoom{.bytes_per_player = 10 * 40}}) {
    Start({.answer_room = room});
    const Account ann = SignUp();
    const Account bob = SignUp();
    const int rubies = Buy(bob, "0");
    Buy(ann, "0");
    Buy(ann, "1");
    for (int key = 2; key < 30; ++key) Buy(ann, QByteArray::number(key));
    const int left = Purse(ann).rubyCount;
    EXPECT_EQ(Buy(ann, "29"), left) << "the latest stays";
    EXPECT_EQ(Buy(ann, "1"), left - 5) << "the oldest is forgotten";
    EXPECT_EQ(Buy(bob, "0"), rubies) << "another player's stays";
  }
}

// Past the bound of them all, no answer younger than an hour gives way: the new acts of those who
// have many answers kept wait, and those who have few still have room.
TEST_F(AnswerRoom, AFloodPastTheWholeRoomIsRefusedAndTheAnswersOfTheHourStay) {
  for (const server::AnswerRoom room :
       {server::AnswerRoom{.in_all = 30, .small_share = 4},
        server::AnswerRoom{.bytes_in_all = 30 * 40, .small_share = 4}}) {
    Start({.answer_room = room});
    const Account ann = SignUp();
    const int rubies = Buy(ann, "pack");
    Wait(kHour / 2);
    std::vector<std::pair<Account, QByteArray>> kept;
    std::optional<server::Reply> refused;
    for (const Account& guest : Guests(8)) {
      for (int act = 0; act < 8 && !refused; ++act) {
        const QByteArray key = QByteArray::number(act);
        const server::Reply reply =
            Send(guest, kPurchase, Keyed({{"productId", "coins.250"}}, key));
        if (reply.status == 429) {
          refused = reply;
          EXPECT_EQ(Purse(guest).rubyCount, 200 - 5 * act) << "a refused act is not made";
        } else {
          kept.emplace_back(guest, key);
        }
      }
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(CodeOf(*refused), server::code::kTooBusy);
    EXPECT_GT(refused->retry_after, 0);
    EXPECT_LE(refused->retry_after, kHour / 2) << "when the purchase turns an hour old";
    EXPECT_EQ(Buy(ann, "pack"), rubies);
    EXPECT_EQ(Buy(ann, "another"), rubies - 5) << "a player with few answers kept";
    for (const auto& [guest, key] : kept) {
      const int left = Purse(guest).rubyCount;
      Buy(guest, key);
      EXPECT_EQ(Purse(guest).rubyCount, left) << "sent again, each answer is still known";
    }

    Wait(kHour);
    EXPECT_EQ(
        Send(kept.front().first, kPurchase, Keyed({{"productId", "coins.250"}}, "late")).status,
        200)
        << "answers past their hour give way";
  }
}

// Before a sign-in, only a new account changes anything, and a guest's first request makes one.
TEST_F(AnswerRoom, AnonymousActsTakeNoRoomFromTheAnswerThatMadeAGuest) {
  Start({.answer_room = {.per_player = 10}});
  const Parameters sign_up{{"udid", "device"}, {"requestKey", "guest"}};
  const auto guest = Ask<Account>({}, "/facebook/connect/fbid", sign_up);
  for (int key = 0; key < 20; ++key) {
    ASSERT_EQ(Get("/rest/data/update", {{"udid", "x"}, {"requestKey", key}}).status, 200);
  }
  EXPECT_EQ(Ask<Account>({}, "/facebook/connect/fbid", sign_up).id, guest.id);
}

// The room that a database's answers take is tallied as they come and go, and from the answers
// themselves once, for a database that kept them before it was.
TEST_F(AnswerRoom, TheAnswersOfAnOlderDatabaseTakeTheirRoom) {
  const QTemporaryDir folder;
  Start({.data_folder = folder.path()});
  const Account ann = SignUp();
  const int rubies = Buy(ann, "pack");
  server_.reset();
  {
    server::Database older(folder.path());
    for (const char* drop : {"TRIGGER answer_added", "TRIGGER answer_removed",
                             "TABLE answer_shares", "TABLE answer_pools"}) {
      older.Run(std::string("DROP ") + drop);
    }
  }

  Start({.data_folder = folder.path(), .answer_room = {.per_player = 3}});
  EXPECT_EQ(Buy(ann, "pack"), rubies);
  for (const char* key : {"1", "2", "3"}) Buy(ann, key);
  EXPECT_EQ(Buy(ann, "pack"), rubies - 20) << "the first of four is forgotten";
}

TEST_F(AnswerRoom, SignUpsPastTheLimitOfAMinuteAreRefusedUntilItHasPassed) {
  const Account ann = SignUp();
  for (int guest = 1; guest < kSignUpsAMinute; ++guest) SignUp();
  const server::HttpFront front(*server_);
  httplib::Client client(front.Url().toStdString());
  const auto guest = client.Get("/rest/facebook/connect/fbid?udid=device&requestKey=g");
  ASSERT_TRUE(guest);
  EXPECT_EQ(guest->status, 429);
  EXPECT_EQ(guest->get_header_value("Retry-After"), "60");
  const auto error =
      PruvelHelper::deserialize<dto::ErrorResponseDto>(QByteArray::fromStdString(guest->body));
  EXPECT_EQ(error->code, server::code::kTooBusy);

  const server::Reply google =
      Get("/rest/player/auth/google", {{"idToken", "token"}, {"id", "new-account"}});
  EXPECT_EQ(google.status, 429) << "any new account";
  EXPECT_EQ(Ask<Account>(ann, "/facebook/connect/fbid").id, ann.id) << "an old one signs in";

  Wait(45);
  EXPECT_EQ(Get("/rest/facebook/connect/fbid").retry_after, 15);
  Wait(15);
  EXPECT_EQ(Get("/rest/facebook/connect/fbid", {{"udid", "device"}, {"requestKey", "g"}}).status,
            200);
}

}  // namespace
}  // namespace tavlin::test
