// A request that comes again with its key, because the answer to it was lost, acts once.

#include <batch_generated.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <QTemporaryDir>

#include "local_server/operations/routes.h"
#include "local_server/server_fixture.h"
#include "protocol/dto/chat.h"
#include "protocol/dto/friends.h"
#include "protocol/dto/rewards.h"

namespace tavlin::test {
namespace {

constexpr auto kPurchase = "/shop/virtual/purchase";

// The prepare functions of kActions are lambdas outside the class, so these helpers are made
// public for them to call through a Repeats reference.
class Repeats : public ServerTest {
 public:
  using ServerTest::Ask;
  using ServerTest::Create;
  using ServerTest::Load;
  using ServerTest::Meet;
  using ServerTest::Wait;

 protected:
  /// All that the player can see of their account, in one text.
  QString Summary(const Account& who, const QString& room = {}) {
    // Every figure comes from a fresh request, so two equal summaries mean that the server now
    // shows the same account state.
    const auto purse = Purse(who);
    const auto games = List(who);
    QStringList videos;
    for (const auto& video : Ask<dto::ListRewardAdsResponseDto>(who, "/rewardads/list").rewards) {
      videos << video->category + '=' + QString::number(video->amount);
    }
    const int messages = room.isEmpty()
                             ? 0
                             : static_cast<int>(Ask<dto::ChatMessageListResponseDto>(
                                                    who, "/chat/messages2",
                                                    {{"roomId", room}, {"lastMessageId", -1}})
                                                    .messages.size());
    return QString(
               "rubies %1, coins %2, jokers %3, games %4, rewards %5, favourites %6, "
               "messages %7, videos %8")
        .arg(purse.rubyCount)
        .arg(purse.coinsCount)
        .arg(purse.jokerCount)
        .arg(games.yourMoves.size() + games.theirMoves.size())
        .arg(Ask<dto::ListRewardDto>(who, "/reward/list").rewards.size())
        .arg(Ask<dto::FriendsStatsListResponseDto>(who, "/friend/stats").items.size())
        .arg(messages)
        .arg(videos.join(' '));
  }

  // Works on its own copy, so the caller's parameters stay as they were, and replaces a key
  // already there: Keyed(pack, "buy-2") on a pack keyed "buy-1" carries only "buy-2".
  static Parameters Keyed(Parameters parameters, const char* key = "a1b2") {
    parameters["requestKey"] = key;
    return parameters;
  }

  // Both sign up while the fixture is constructed, on the server that runs before the test body.
  // Start puts a new server in its place, so a test that calls it signs up an account of its own.
  Account ann_ = SignUp();
  Account bob_ = SignUp();
};

struct Action {
  const char* path;
  /// Prepares the account and returns the request's parameters.
  std::function<Parameters(Repeats&, const Account& who, const Account& other, QString& room)>
      prepare;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.path; }

class EachAction : public Repeats, public testing::WithParamInterface<Action> {};

TEST_P(EachAction, ActsOnceAndAnswersItsRepeatAsItFirstDid) {
  QString room;
  const Parameters parameters = Keyed(GetParam().prepare(*this, ann_, bob_, room));
  const QString before = Summary(ann_, room);
  const QByteArray first = Call(ann_, GetParam().path, parameters);
  ASSERT_EQ(Error(ann_, "/player/inventory"), "");
  const QString after = Summary(ann_, room);
  // An action that changed nothing would pass the last comparison for the wrong reason, so an
  // effect is required first.
  ASSERT_NE(after, before);
  ASSERT_FALSE(PruvelHelper::Holds<dto::ErrorResponseDto>(first));

  // Two repeats, because answering the first must not use up the kept answer.
  for (int repeat = 0; repeat < 2; ++repeat) {
    EXPECT_EQ(Call(ann_, GetParam().path, parameters), first);
  }
  EXPECT_EQ(Summary(ann_, room), after);
}

// Nothing may act on HEAD, which a client can send to any address.
TEST_P(EachAction, IsRefusedByHeadAndActsNot) {
  QString room;
  Parameters parameters = Keyed(GetParam().prepare(*this, ann_, bob_, room));
  parameters.insert({{"playerId", ann_.id}, {"locale", "en_US"}});
  // Built by hand, since Get sends only GET or POST and Call expects status 200.
  server::Request request{.method = "HEAD", .path = QString("/rest") + GetParam().path};
  for (const auto& [key, value] : parameters) request.parameters[key] = value.toByteArray();
  const QString before = Summary(ann_, room);
  EXPECT_EQ(server_->Handle(request).status, 405);
  EXPECT_EQ(Summary(ann_, room), before);
  // The same parameters and key now go by the normal method and must act. Had the refused HEAD
  // stored anything under the key, this call would have no effect.
  Call(ann_, GetParam().path, parameters);
  EXPECT_NE(Summary(ann_, room), before) << "the key was not kept";
}

// Each prepare function does beforehand what its action needs, so that the first summary already
// includes it. The parameters it returns carry no key, as the tests add one.
const Action kActions[] = {
    {kPurchase,
     [](auto&, auto&, auto&, auto&) {
       return Parameters{{"productId", "coins.250"}};
     }},
    {"/player/dailybonus", [](auto&, auto&, auto&, auto&) { return Parameters{}; }},
    {"/rewardads/give",
     [](auto&, auto&, auto&, auto&) {
       return Parameters{{"category", "GIFT_COINS"}};
     }},
    {"/reward/accept",
     [](Repeats& test, const Account& who, auto&, auto&) {
       // Eight days away followed by a start leave a reward in the list, which at(0) relies on.
       test.Wait(8 * kDay);
       test.Ask(who, "/player/start");
       const auto rewards = test.Ask<dto::ListRewardDto>(who, "/reward/list").rewards;
       return Parameters{{"rewardId", rewards.at(0)->id}};
     }},
    {"/game/new/remote_ai", [](auto&, auto&, auto&, auto&) { return Parameters{}; }},
    {"/game/new/bet_and_win", [](auto&, auto&, auto&, auto&) { return Parameters{}; }},
    {"/game/new/pass_and_play", [](auto&, auto&, auto&, auto&) { return Parameters{}; }},
    {"/game/new/friend_code",
     [](auto&, auto&, const Account& other, auto&) {
       return Parameters{{"opponentPublicId", other.publicId}};
     }},
    // The invited player's first load takes the seat and pays its stake.
    {"/game/load2",
     [](Repeats& test, const Account& who, const Account& other, auto&) {
       return Parameters{
           {"gameId", test.Create(other, "friend_code", {{"opponentPublicId", who.publicId}})}};
     }},
    {"/friend/new",
     [](auto&, auto&, const Account& other, auto&) {
       return Parameters{{"opponentId", other.publicId}};
     }},
    {"/chat/send2",
     [](Repeats& test, const Account& who, const Account& other, QString& room) {
       // Handing the room back is what makes Summary count its messages; with an empty room it
       // would report 0 before and after.
       room = test.Load(who, test.Meet(who, other)).info->roomId;
       return Parameters{{"roomId", room}, {"message", "Hello"}};
     }},
};

// GoogleTest wants plain and distinct names, so "/game/load2" becomes "gameload2". Two paths that
// differed only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Keyed, EachAction, testing::ValuesIn(kActions), [](const auto& info) {
  std::string name = info.param.path;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

TEST_F(Repeats, OnlyTheSameRequestWithTheSameKeyIsAnsweredFromMemory) {
  // A pack costs 5 rubies. Two purchases without a key both act, which makes 10; the keys "one"
  // and "two" are two separate requests, which makes 20.
  const int rubies = Purse(ann_).rubyCount;
  const Parameters pack{{"productId", "coins.250"}};
  Ask<dto::UserInventoryResponseDto>(ann_, kPurchase, pack);
  Ask<dto::UserInventoryResponseDto>(ann_, kPurchase, pack);
  EXPECT_EQ(Purse(ann_).rubyCount, rubies - 10) << "without a key, as before";

  Ask<dto::UserInventoryResponseDto>(ann_, kPurchase, Keyed(pack, "one"));
  Ask<dto::UserInventoryResponseDto>(ann_, kPurchase, Keyed(pack, "two"));
  EXPECT_EQ(Purse(ann_).rubyCount, rubies - 20);

  // The key "one" already stands for a purchase of coins.250, so its use for another product is
  // refused rather than answered with the coins.
  EXPECT_EQ(Error(ann_, kPurchase, Keyed({{"productId", "jokers.5"}}, "one")), "UK0000");
  EXPECT_EQ(Error(bob_, kPurchase, Keyed(pack, "one")), "");
  EXPECT_EQ(Purse(bob_).rubyCount, rubies - 5) << "a key belongs to its player";
  // A key that is present but empty is an error, unlike a missing one, and so is a key of 65
  // characters. The temporary array lives until the end of the whole expression, so its pointer is
  // still valid inside Keyed.
  EXPECT_EQ(Error(ann_, kPurchase, Keyed(pack, "")), "UK0000");
  EXPECT_EQ(Error(ann_, kPurchase, Keyed(pack, QByteArray(65, 'k').constData())), "UK0000");
  EXPECT_EQ(Purse(ann_).rubyCount, rubies - 20);
}

TEST_F(Repeats, ARefusalIsNotKeptSoTheRequestIsJudgedAgain) {
  const Parameters claim = Keyed({});
  Ask<dto::DailyBonusResponseDto>(ann_, "/player/dailybonus");
  EXPECT_EQ(Error(ann_, "/player/dailybonus", claim), "UK0000");
  const int coins = Purse(ann_).coinsCount;
  // A day later the same key and parameters must succeed. Had the refusal been stored, the second
  // try would return UK0000 again.
  Wait(kDay);
  EXPECT_EQ(Error(ann_, "/player/dailybonus", claim), "");
  EXPECT_GT(Purse(ann_).coinsCount, coins);
}

// The first answer is found by the player id that the request names, which no longer names anybody
// once the account is gone.
TEST_F(Repeats, AnAccountDeletedIsAnsweredAsDeletedWhenAskedAgain) {
  const Parameters deletion = Keyed({});
  const QByteArray first = Call(ann_, "/player/account/delete", deletion);
  ASSERT_FALSE(PruvelHelper::Holds<dto::ErrorResponseDto>(first));
  EXPECT_EQ(Call(ann_, "/player/account/delete", deletion), first);
  EXPECT_EQ(Error(bob_, "/player/account/delete", deletion), "") << "a key belongs to its player";
}

TEST_F(Repeats, AGuestSignedUpTwiceIsOneAccount) {
  // A sign-up has no player yet, so an empty Account is sent and the key has to identify the
  // repeat. The device cannot do so: under the key "other" the same udid yields a second account.
  const Parameters sign_up = Keyed({{"udid", "device"}});
  const auto first = Ask<Account>({}, "/facebook/connect/fbid", sign_up);
  const auto again = Ask<Account>({}, "/facebook/connect/fbid", sign_up);
  EXPECT_EQ(again.id, first.id);
  EXPECT_NE(Ask<Account>({}, "/facebook/connect/fbid", Keyed({{"udid", "device"}}, "other")).id,
            first.id);
}

TEST_F(Repeats, AnAnswerIsKeptAcrossARestartForADayAndThenForgotten) {
  const QTemporaryDir folder;
  Start({.data_folder = folder.path()});
  const Account who = SignUp();
  const Parameters pack = Keyed({{"productId", "coins.250"}});
  const QByteArray first = Call(who, kPurchase, pack);

  // The second server has only the folder to learn the purchase and its answer from, since Start
  // destroys the first one.
  Start({.data_folder = folder.path()});
  // A minute more than a day later the answer is still the first one, and the purse holds 195,
  // which is 200 less one pack.
  Wait(kDay + 60);
  EXPECT_EQ(Call(who, kPurchase, pack), first);
  EXPECT_EQ(Purse(who).rubyCount, 195);

  // Two more days on, the old key guards nothing. The purchase under "later" brings the purse to
  // 190, and the old request, acting anew, to 185.
  Wait(2 * kDay);
  Call(who, kPurchase, Keyed({{"productId", "coins.250"}}, "later"));
  EXPECT_NE(Call(who, kPurchase, pack), first);
  EXPECT_EQ(Purse(who).rubyCount, 185);
}

// A read changes nothing, so its answer is never kept: a key on it, which any program may send,
// neither freezes what it shows nor takes the room of the answers that guard a purchase.
TEST_F(Repeats, AReadIsAnsweredAfreshWhateverItsKeyAndMethod) {
  for (const QByteArray method : {"GET", "HEAD"}) {
    // Get cannot send HEAD, so the request is made by hand. Handle has to fill the body for HEAD
    // too, as two empty bodies would be equal and fail the check.
    server::Request read{.method = method, .path = "/rest/player/inventory"};
    read.parameters = {{"playerId", QByteArray::number(ann_.id)}, {"requestKey", "r1"}};
    const QByteArray before = server_->Handle(read).body;
    Ask<dto::UserInventoryResponseDto>(ann_, kPurchase, {{"productId", "coins.250"}});
    EXPECT_NE(server_->Handle(read).body, before) << method.constData();
  }
}

// Anybody may name any player id; the answers kept for ids that name nobody take the room of no
// player's, and a flood of them is refused in their own room.
TEST_F(Repeats, IdsThatNameNobodyNeverPushOutAPlayersAnswers) {
  // Strangers get room for 20 answers. The sign-up limit of 100 lies above the number of requests
  // made here, so that it is not what stops the flood.
  Start({.answer_room = {.small_share = 0, .of_strangers = 20}, .sign_ups_per_minute = 100});
  const Account who = SignUp();
  const Parameters pack = Keyed({{"productId", "coins.250"}}, "buy-1");
  const int rubies = Ask<dto::UserInventoryResponseDto>(who, kPurchase, pack).rubyCount;
  std::vector<int> statuses;
  for (int key = 0; key < 40; ++key) {
    const QByteArray number = QByteArray::number(key);
    // Each request has its own id and key, so none is a repeat of another. Get is used because
    // Call would report the refusals as failures.
    statuses.push_back(Get("/rest/player/auth/google", {{"playerId", 1'000'000'000 + key},
                                                        {"idToken", "token"},
                                                        {"id", "g" + number},
                                                        {"requestKey", "f" + number}})
                           .status);
  }
  EXPECT_EQ(std::ranges::count(statuses, 200), 20);
  EXPECT_EQ(statuses.back(), 429);
  // Had the flood pushed out the answer to "buy-1", this would buy again and return 5 rubies less.
  // The request after it checks that the player still has room for a new action.
  EXPECT_EQ(Ask<dto::UserInventoryResponseDto>(who, kPurchase, pack).rubyCount, rubies);
  EXPECT_EQ(Ask<dto::UserInventoryResponseDto>(who, kPurchase, Keyed(pack, "buy-2")).rubyCount,
            rubies - 5);
}

// Hashing a request takes time as it grows, so it is done before the lock, with what the request
// alone decides.
TEST(Prepare, FingerprintsAKeyedActionByAllButItsKey) {
  const auto fingerprint = [](const char* path, const QByteArray& query) {
    const auto prepared = server::Prepare({.path = path, .query = query});
    return std::get<server::Prepared>(prepared).fingerprint;
  };
  constexpr auto kBuy = "/rest/shop/virtual/purchase";
  const QByteArray first = fingerprint(kBuy, "playerId=7&productId=coins.250&requestKey=a");
  EXPECT_FALSE(first.isEmpty());
  EXPECT_EQ(fingerprint(kBuy, "playerId=7&productId=coins.250&requestKey=b"), first);
  EXPECT_NE(fingerprint(kBuy, "playerId=7&productId=jokers.5&requestKey=a"), first);
  // The same letters in the same order, with the border between name and value moved by one.
  // Joined without a mark, both would read productIdcoins.250, so the fingerprint has to tell
  // where a name ends.
  EXPECT_NE(fingerprint(kBuy, "playerId=7&productIdc=oins.250&requestKey=a"), first);
  EXPECT_EQ(fingerprint(kBuy, "playerId=7&productId=coins.250"), "") << "without a key";
  EXPECT_EQ(fingerprint("/rest/player/inventory", "playerId=7&requestKey=a"), "") << "a read";
}

QByteArray Gzip(const QByteArray& bytes) {
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  constexpr int kGzip = 16 + MAX_WBITS;
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzip, 8, Z_DEFAULT_STRATEGY);
  // The bound is asked for after deflateInit2 has fixed the settings. It covers the worst case, so
  // a single deflate with Z_FINISH completes, and the buffer is then cut to total_out.
  QByteArray zipped(static_cast<qsizetype>(deflateBound(&stream, bytes.size())), 0);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(zipped.data());
  stream.avail_out = static_cast<uInt>(zipped.size());
  deflate(&stream, Z_FINISH);
  zipped.truncate(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return zipped;
}

TEST_F(Repeats, AnAnalyticsBatchSentAgainIsKeptOnce) {
  const auto batch = [](int index) {
    flatbuffers::FlatBufferBuilder builder;
    Kestra::Analytics::Data::BatchBuilder fields(builder);
    fields.add_batch_index(index);
    builder.Finish(fields.Finish());
    return QByteArray(reinterpret_cast<const char*>(builder.GetBufferPointer()),
                      static_cast<qsizetype>(builder.GetSize()));
  };
  // No request key is sent, so the server has to know a repeated batch by its content. Batch 1 is
  // answered 200 both times, yet one copy of it is collected, and that unzipped.
  for (const int index : {1, 1, 2}) {
    const server::Reply reply = server_->Handle({.method = "POST",
                                                 .path = "/v1/event",
                                                 .body = Gzip(batch(index)),
                                                 .headers = {{"Api-Key", "tavlin-local"}}});
    EXPECT_EQ(reply.status, 200);
  }
  EXPECT_THAT(server_->CollectedBatches(), testing::ElementsAre(batch(1), batch(2)));
}

// The process dies after the transaction and before any byte of the answer has left it.
TEST_F(Repeats, AKillBetweenTheEffectAndTheAnswerLosesNeither) {
  const QTemporaryDir folder;
  Start({.data_folder = folder.path()});
  const Account who = SignUp();
  const Parameters pack = Keyed({{"productId", "coins.250"}});
  // Closed before the fork, because fork copies only the calling thread and because the child must
  // be alone in opening the folder.
  server_.reset();

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Start({.data_folder = folder.path()});
    server::Request request{.path = QString("/rest") + kPurchase};
    Parameters parameters = pack;
    parameters.insert({{"playerId", who.id}, {"locale", "en_US"}});
    for (const auto& [key, value] : parameters) request.parameters[key] = value.toByteArray();
    server_->Handle(request);
    // SIGKILL runs no destructors and flushes nothing, so what survives is what Handle had already
    // stored. The _exit keeps the child from ever running on into the parent's tests.
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Any other end would mean that the child failed before the kill, and the checks below would
  // prove nothing.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  Start({.data_folder = folder.path()});
  // 195 shows that the one purchase survived. The repeat must return the same figure; a second
  // charge would show as 190.
  EXPECT_EQ(Purse(who).rubyCount, 195);
  const auto repeat = Ask<dto::UserInventoryResponseDto>(who, kPurchase, pack);
  EXPECT_EQ(repeat.rubyCount, 195);
  EXPECT_EQ(Purse(who).rubyCount, 195);
}

}  // namespace
}  // namespace tavlin::test
