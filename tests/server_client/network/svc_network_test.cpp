/*
 * Exercises the request layer from a call to the bytes on a socket and back. Most tests script the
 * loopback server with a reply, a hang-up or silence, send through the fixture, and run the loop
 * until a condition holds. Results come back three ways: the callbacks write to `outcomes`, the
 * fake shell keeps spinners and popup actions, and awaited acts report through news listeners.
 * Time-outs on the socket pass in real time and are set short, while the longer pauses between
 * tries are skipped by moving the test clock.
 */
#include "server_client/network/svc_network.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

#include "foundation/config/config_manager.h"
#include "platform/http/curl_http_client.h"
#include "protocol/dto/acknowledgement.h"
#include "protocol/dto/error.h"
#include "protocol/dto/inventory.h"
#include "protocol/pruvel_helper.h"
#include "server_client/config/svc_config_manager.h"
#include "support/fake_http_client.h"
#include "support/fake_network_shell.h"
#include "support/fake_platform.h"
#include "support/loopback_server.h"

namespace tavlin::test {
namespace {

using Inventory = dto::UserInventoryResponseDto;
using testing::ElementsAre;
using testing::IsEmpty;

// The count is what tells one reply from another: Coins(7) ends as "7 coins".
QByteArray Coins(int count) { return PruvelHelper::serialize(Inventory{.coinsCount = count}); }

// A refusal by the server is a serialized body like any other and can arrive with status 200, so
// the type of the body decides which callback runs.
QByteArray ServerError(const QString& code) {
  return PruvelHelper::serialize(dto::ErrorResponseDto{.message = "why", .code = code});
}

/// The request layer over the real HTTP client and a real socket.
struct Network : testing::Test, Sandbox {
  // The address, the client and the version are in place before a test first touches SvcNetwork,
  // which is created on first use.
  Network() {
    platform.device().app_version = "1.2";
    Wiring::Provide<IHttpClient>(client);
    ConfigManager::Override("GAME_SERVER_URL", server.url());
  }

  static SvcNetwork& network() { return SvcNetwork::Instance(); }
  static size_t Pending() { return network().PendingRequests().size(); }

  RequestPtr Send(const QString& path = "/a", const RequestParameters& parameters = {}) {
    return network().Send(path, parameters, on_success, on_error, kSpinner);
  }
  // Waits for transfers, not for requests: a parked request has no transfer, so Pending() can
  // still be above zero afterwards.
  void Settle() {
    server.RunUntil([this] { return !client->IsBusy(); });
  }
  // The count covers every arrival since the server started and must be met exactly, so callers
  // pass the current size plus one.
  void AwaitArrivals(int count) {
    server.RunUntil([=, this] { return server.requests().size() == count; });
  }
  // Needs at least one arrival, since last() on an empty list is not allowed.
  QString LastRequestLine() const { return server.requests().last().section(" HTTP/", 0, 0); }

  FakePlatform platform{*this};
  LoopbackServer server{*this};
  std::shared_ptr<CurlHttpClient> client = std::make_shared<CurlHttpClient>();
  std::shared_ptr<FakeNetworkShell> shell = FakeNetworkShell::Install();

  QStringList outcomes;
  OnSuccess<Inventory> on_success = [this](const auto& reply) {
    outcomes << Format("{0} coins", reply->coinsCount);
  };
  OnServiceError on_error = [this](const auto& error) {
    outcomes << Format("{0}:{1}", error->code, error->message);
  };
};

TEST_F(Network, WritesTheQueryInOrderWithTheVersionLast) {
  Send("/player/update/data", {{"absent", std::optional<int>()},
                               {"playerId", qint64{1} << 40},
                               {"name", "a b&c"},
                               {"empty", ""},
                               {"lock", true}});
  AwaitArrivals(1);
  // An optional without a value is left out, while an empty string is kept as "empty=". 1 << 40 is
  // 1099511627776, which would not survive a cut to 32 bits.
  EXPECT_EQ(LastRequestLine(),
            "GET /rest/player/update/data?playerId=1099511627776&name=a+b%26c&empty=&lock=True"
            "&version=1.2");

  // A version given by the caller is kept, and no second one is added.
  Send("/a", {{"version", "9"}});
  AwaitArrivals(2);
  EXPECT_EQ(LastRequestLine(), "GET /rest/a?version=9");
}

TEST_F(Network, HandsEachReplyToExactlyOneCallback) {
  // 200 and 299 both count as success. An empty body gives -400, "<html>" gives -402, and a body
  // that is cut short, of another type or one byte over the size limit gives -401. A failing
  // status such as 500 is its own code, with the body as the message.
  const struct {
    QByteArray body;
    int status;
    QString outcome;
  } kReplies[] = {
      {Coins(7), 200, "7 coins"},
      {Coins(8), 299, "8 coins"},
      {ServerError("GA0003"), 200, "GA0003:why"},
      {"", 200, "-400:"},
      {Coins(7).chopped(1), 200, "-401:"},
      {ServerError("GA0003").chopped(3), 200, "-401:"},
      {PruvelHelper::serialize(dto::DefaultResponseDto{}), 200, "-401:"},
      {"<html>", 200, "-402:"},
      {"broken", 500, "500:broken"},
      {QByteArray(HttpRequest().max_reply_size + 1, 'x'), 200, "-401:"},
  };
  for (const auto& [body, status, outcome] : kReplies) {
    outcomes.clear();
    server.Reply(body, status);
    // The token is there for the log check at the end: the url may be logged, the value may not.
    Send("/a", {{"idToken", "secret"}});
    EXPECT_TRUE(shell->HasSpinner("/a"));
    Settle();
    // Exactly one entry, so a reply can reach neither both callbacks nor one of them twice.
    EXPECT_THAT(outcomes, ElementsAre(outcome));
    EXPECT_EQ(Pending(), 0) << outcome;
    EXPECT_THAT(shell->spinners, IsEmpty());
  }
  // The GA0003 refusal is the third case, and the log shows it with hash 3.
  EXPECT_TRUE(Logged("service error, url: /a, hash: 3, code: GA0003, message: 'why' - realtime"));
  EXPECT_FALSE(Logged("secret"));
}

TEST_F(Network, AReplyCutOffInTransitFailsWithItsStatus) {
  // The header promises 50 bytes and the connection closes before they have come, so the transfer
  // fails although a status of 200 was read.
  server.HangUpAfter("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n" + Coins(7));
  Send();
  Settle();
  ASSERT_EQ(outcomes.size(), 1);
  // Only the code is compared, because the message after the colon is the transport's own wording.
  EXPECT_TRUE(outcomes[0].startsWith("200:")) << outcomes[0];
}

TEST_F(Network, TellsTheTwoTimeOutsApart) {
  // Creating the request layer applies its own settings to the client, with a request time-out of
  // 60 seconds. It must therefore exist before the short time-outs are set, or it would overwrite
  // them.
  network();
  client->Configure({.request_timeout = 0.5});
  // Nothing is scripted, so the request gets no answer and the half second runs out.
  Send();
  Settle();

  // The server never begins the handshake, so the connection is never made.
  ConfigManager::Override("GAME_SERVER_URL", server.url().replace("http", "https"));
  client->Configure({.connect_timeout = 0.2});
  Send();
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("-408:TimedOut", "-405:ConnectionTimedOut"));
  EXPECT_EQ(Pending(), 0);
}

// A try that could not connect reached nothing, and one that timed out may have reached the server:
// an act none of whose tries connected was never made, and its key is not kept.
TEST_F(Network, AKeyedActOfWhichNoTryConnectedWasNeverMade) {
  network();
  client->Configure({.connect_timeout = 0.2, .request_timeout = 0.3});
  const QString plain = server.url();
  // Speaking https to this plain server stalls the handshake, so the connect time-out strikes
  // before any request is written.
  const QString unreachable = QString(plain).replace("http", "https");
  ConfigManager::Override("GAME_SERVER_URL", unreachable);
  Send("/buy", {{"productId", 5}, {"requestKey", "k1"}});
  server.RunUntil([&] { return outcomes.size() == 1; });
  EXPECT_THAT(outcomes, ElementsAre("-405:ConnectionTimedOut"));

  ConfigManager::Override("GAME_SERVER_URL", plain);
  server.Reply(Coins(1));
  // The same product with a new key. Had k1 been kept as awaited, this send would have gone out
  // under k1.
  Send("/buy", {{"productId", 5}, {"requestKey", "k2"}});
  server.RunUntil([&] { return outcomes.size() == 2; });
  EXPECT_TRUE(server.requests().last().contains("requestKey=k2"));

  server.Ignore();
  Send("/buy", {{"productId", 6}, {"requestKey", "k3"}});
  // Waits for the first try to arrive before the address changes. Any later try can't connect, but
  // one that did is enough to make the act awaited.
  AwaitArrivals(static_cast<int>(server.requests().size()) + 1);
  ConfigManager::Override("GAME_SERVER_URL", unreachable);
  server.RunUntil([&] { return outcomes.size() == 3; });
  EXPECT_EQ(outcomes[2], "-408:Awaited /buy") << "the first try may have reached the server";
}

// A request with a key changes something, and the server may have acted on it although no answer
// came: after one time-out its caller hears that the answer is awaited, and the act is settled
// quietly, with its key, as news. One without a key asks, and the caller decides.
TEST_F(Network, AKeyedActThatGotNoAnswerIsAwaitedAndItsAnswerIsToldAsNews) {
  network();
  client->Configure({.request_timeout = 0.3});
  QStringList news;
  network().TellNewsOf<Inventory>("/buy", [&](const ActNews& told, const Inventory* purse) {
    // A null purse, which comes when there is no reply to show, is written as -1.
    news << Format("{0} {1}", told.parameters.Text("requestKey"), purse ? purse->coinsCount : -1);
  });
  // Scripts are used up in order: the first try gets silence, and the quiet resend gets 3 coins.
  server.Ignore();
  server.Reply(Coins(3));
  Send("/buy", {{"productId", 5}, {"requestKey", "k1"}});
  server.RunUntil([&] { return !outcomes.isEmpty(); });
  EXPECT_THAT(outcomes, ElementsAre("-408:Awaited /buy"));
  EXPECT_THAT(shell->spinners, IsEmpty()) << "the screen is released after one time-out";
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(server.requests().size(), 1);

  // Moves the clock past the pause, so the resend comes due without a real wait.
  Advance(SvcConfigManager::Instance().KeyedResendPause());
  server.RunUntil([&] { return !news.isEmpty(); });
  EXPECT_THAT(news, ElementsAre("k1 3"));
  EXPECT_THAT(outcomes, ElementsAre("-408:Awaited /buy")) << "the caller hears nothing more";
  ASSERT_EQ(server.requests().size(), 2);
  // Compares the whole request text, so the resend must repeat the key and every other field.
  EXPECT_EQ(server.requests()[1], server.requests()[0]);
  EXPECT_FALSE(shell->used.show && shell->HasSpinner("/buy"));

  server.Reply(Coins(4));
  Send("/buy", {{"productId", 5}, {"requestKey", "k2"}});
  server.RunUntil([&] { return outcomes.size() == 2; });
  EXPECT_EQ(outcomes[1], "4 coins") << "once settled, the same act is a new one";
  EXPECT_TRUE(server.requests().last().contains("requestKey=k2"));

  server.Ignore();
  Send("/read");
  server.RunUntil([&] { return outcomes.size() == 3; });
  EXPECT_EQ(outcomes[2], "-408:TimedOut");
  Advance(SvcConfigManager::Instance().KeyedSettlePace());
  Settle();
  // Two tries under k1, one under k2 and one read make four. A fifth would be the read sent again.
  EXPECT_EQ(server.requests().size(), 4) << "a request without a key is not sent again";
}

// Asked for again while its answer is awaited, the act is settled first: the answer is news of the
// earlier act, never the outcome of the new tap, and the next tap is a new act.
TEST_F(Network, TheSameActAskedForWhileItIsAwaitedSettlesTheEarlierOne) {
  network();
  client->Configure({.request_timeout = 0.3});
  QStringList news;
  network().TellNewsOf<Inventory>("/buy", [&](const ActNews& told, const Inventory*) {
    news << told.parameters.Text("requestKey");
  });
  server.Ignore();
  Send("/buy", {{"productId", 5}, {"requestKey", "k1"}});
  server.RunUntil([&] { return !outcomes.isEmpty(); });

  // Expects one arrival more than there are at the moment of the call, so it must follow the send
  // directly. The key is cut out up to the next '&', which is there because the version is written
  // after it.
  const auto key_sent = [&] {
    AwaitArrivals(static_cast<int>(server.requests().size()) + 1);
    Settle();
    return server.requests().last().section("requestKey=", 1).section('&', 0, 0);
  };
  server.Reply(Coins(1));
  Send("/buy", {{"productId", 6}, {"requestKey", "k2"}});
  EXPECT_EQ(key_sent(), "k2") << "another pack is another act";
  server.Reply(Coins(1));
  // Differs from the awaited act in its key alone. The key doesn't count in the comparison, so k1
  // goes out in place of k3.
  Send("/buy", {{"productId", 5}, {"requestKey", "k3"}});
  EXPECT_TRUE(shell->used.show);
  EXPECT_EQ(key_sent(), "k1");
  EXPECT_THAT(news, ElementsAre("k1"));
  // The "1 coins" belongs to k2, the other pack. The answer to k1 went to the news.
  EXPECT_THAT(outcomes, ElementsAre("-408:Awaited /buy", "1 coins")) << "the new tap hears nothing";
  EXPECT_THAT(shell->spinners, IsEmpty());
  server.Reply(Coins(1));
  Send("/buy", {{"productId", 5}, {"requestKey", "k4"}});
  EXPECT_EQ(key_sent(), "k4") << "the first is settled";
}

// While an act is tried, in flight or parked, it is not asked for a second time, so its answer is
// told once; its spinner stays on whatever took the spinners down, and goes when it is taken back.
TEST_F(Network, TheSameActAskedForWhileItIsTriedIsNotSentTwice) {
  network();
  // Closing without a single byte counts as no answer: the request is parked and the popup's retry
  // action is set.
  server.HangUpAfter("");
  const RequestPtr first = Send("/buy", {{"productId", 5}, {"requestKey", "k1"}});
  server.RunUntil([&] { return static_cast<bool>(shell->no_network); });
  shell->spinners.clear();
  server.Reply(Coins(1));
  // Runs a copy of the action, because sending again empties `no_network`, and a function must not
  // be destroyed while it runs.
  std::function(shell->no_network)();
  EXPECT_TRUE(shell->HasSpinner("/buy")) << "sent again from the popup";
  shell->spinners.clear();
  network().ShowSpinnersOfPendingActs();
  EXPECT_TRUE(shell->HasSpinner("/buy")) << "after a pause";
  // k1 is in flight again here, so this tap adds no request: the two that arrive are the hang-up
  // and the resend from the popup.
  Send("/buy", {{"productId", 5}, {"requestKey", "k2"}});
  server.RunUntil([&] { return !outcomes.isEmpty(); });
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("1 coins"));
  EXPECT_EQ(server.requests().size(), 2);
  EXPECT_TRUE(server.requests()[1].contains("requestKey=k1"));

  server.HangUpAfter("");
  const RequestPtr parked = Send("/buy", {{"productId", 7}, {"requestKey", "k3"}});
  server.RunUntil([&] { return static_cast<bool>(shell->no_network); });
  // Puts the spinner back on the parked act, so that the Kill below has one to take down.
  shell->ShowSpinner("/buy", true);
  network().Kill(parked);
  EXPECT_THAT(shell->spinners, IsEmpty()) << "taken back";
  EXPECT_EQ(Pending(), 0);
}

// Settling asks at a modest pace, and an act that no answer settles within the keep time is given
// up: the news says only that what the server shows now is all there is to know. Told on the test
// clock, by a transport whose time-outs come at once.
TEST_F(Network, AnAwaitedActIsAskedForAtAModestPaceAndGivenUpAfterTheKeepTime) {
  network();
  const auto fake = std::make_shared<FakeHttpClient>();
  // Replaces the curl client for the rest of this test, after the request layer was created.
  Wiring::Provide<IHttpClient>(fake);
  fake->Attach();
  fake->Handle("/buy", HttpFailure(HttpState::kTimedOut));
  const SvcConfigManager& config = SvcConfigManager::Instance();
  std::vector<bool> given_up;
  network().TellNewsOf<Inventory>(
      "/buy", [&](const ActNews& told, const Inventory*) { given_up.push_back(told.given_up); });
  Send("/buy", {{"productId", 5}, {"requestKey", "k1"}});
  Step();
  EXPECT_THAT(outcomes, ElementsAre("-408:Awaited /buy"));
  // Stops one short of the pace, where the first try still stands alone. Two more cross it and
  // bring the second try, and half a pace after that brings no third.
  Advance(config.KeyedSettlePace() - 1);
  EXPECT_EQ(fake->Count("/buy"), 1) << "not before a minute";
  Advance(2);
  EXPECT_EQ(fake->Count("/buy"), 2);
  Advance(config.KeyedSettlePace() / 2);
  EXPECT_EQ(fake->Count("/buy"), 2) << "not twice a minute";
  EXPECT_TRUE(given_up.empty());

  Advance(config.KeyedKeepTime());
  EXPECT_THAT(given_up, ElementsAre(true));
  const int tries = fake->Count("/buy");
  // The bound is the first try, one for each pace that fits into the keep time, and one to spare.
  // A keep time of ten paces would allow 1 + 10 + 1 = 12 tries.
  EXPECT_LE(tries, 1 + config.KeyedKeepTime() / config.KeyedSettlePace() + 1);
  // Lets a second keep time pass, to show that giving up also ended the tries.
  Advance(config.KeyedKeepTime());
  EXPECT_EQ(fake->Count("/buy"), tries) << "let go";
  // The act is forgotten by now, so the same product goes out under the new key and its caller
  // gets the answer.
  fake->Handle("/buy", HttpReply(Coins(1)));
  Send("/buy", {{"productId", 5}, {"requestKey", "k2"}});
  Step();
  EXPECT_EQ(fake->Last("/buy").Param("requestKey"), "k2");
  EXPECT_THAT(outcomes, ElementsAre("-408:Awaited /buy", "1 coins"));
}

// An answer on the same thing may have changed what an awaited act would do now, such as a setting
// switched back: it is not sent again, and a later act with its parameters is a new one.
TEST_F(Network, ALaterAnswerOnTheSameThingOvertakesAnAwaitedAct) {
  network();
  client->Configure({.request_timeout = 0.3});
  std::vector<bool> given_up;
  network().TellNewsOf<Inventory>(
      "/set", [&](const ActNews& told, const Inventory*) { given_up.push_back(told.given_up); });
  // Sends with an answer ready and returns the key that went over the wire, which differs from the
  // given one when an earlier act is settled instead.
  const auto key_sent = [&](const RequestParameters& parameters) {
    server.Reply(Coins(1));
    Send("/set", parameters);
    AwaitArrivals(static_cast<int>(server.requests().size()) + 1);
    Settle();
    return server.requests().last().section("requestKey=", 1).section('&', 0, 0);
  };
  server.Ignore();
  Send("/set", {{"gameId", 1}, {"lock", true}, {"requestKey", "a1"}});
  server.RunUntil([&] { return !outcomes.isEmpty(); });
  EXPECT_EQ(key_sent({{"gameId", 2}, {"lock", false}, {"requestKey", "b1"}}), "b1");
  EXPECT_TRUE(given_up.empty()) << "another game leaves it";
  // Same game, other value of `lock`: a different act on the same thing. Its answer ends the wait
  // for a1, which is reported as given up.
  EXPECT_EQ(key_sent({{"gameId", 1}, {"lock", false}, {"requestKey", "c1"}}), "c1");
  EXPECT_THAT(given_up, ElementsAre(true));
  // Counted after c1 was answered, so any growth once the pace has passed would be a1 going out
  // again.
  const qsizetype sent = server.requests().size();
  Advance(SvcConfigManager::Instance().KeyedSettlePace());
  Settle();
  EXPECT_EQ(server.requests().size(), sent) << "never sent again";
  // Has the very parameters of a1. Were a1 still awaited, its key would be sent here.
  EXPECT_EQ(key_sent({{"gameId", 1}, {"lock", true}, {"requestKey", "a2"}}), "a2")
      << "switched back after an answer";
}

// Parameters alone do not tell every act: each line written is one, and so is each picture.
TEST_F(Network, AnActOfItsOwnOrAnotherPictureIsNotTakenForAnEarlierOne) {
  network();
  client->Configure({.request_timeout = 0.3});
  // Takes the parameters by value, since marking them distinct changes them. Without a picture the
  // form stays a plain one with no binary part.
  const auto send = [&](RequestParameters parameters, bool distinct, const QByteArray& picture) {
    if (distinct) parameters.MarkDistinct();
    HttpForm form;
    if (!picture.isEmpty()) form.binary_part = {{"picture", picture, "p.jpg", "image/jpg"}};
    network().SendPost("/put", parameters, on_success, on_error, kSpinner, form);
  };
  // Waits for one outcome more than before, not for the first, because outcomes pile up over the
  // calls in this test.
  const auto unanswered = [&](const RequestParameters& parameters, bool distinct,
                              const QByteArray& picture = {}) {
    server.Ignore();
    const qsizetype before = outcomes.size();
    send(parameters, distinct, picture);
    server.RunUntil([&] { return outcomes.size() > before; });
  };
  const auto key_sent = [&](const RequestParameters& parameters, bool distinct,
                            const QByteArray& picture = {}) {
    server.Reply(Coins(1));
    send(parameters, distinct, picture);
    AwaitArrivals(static_cast<int>(server.requests().size()) + 1);
    Settle();
    // A picture goes in a multipart form, whose fields are not written as in a query.
    static const QRegularExpression kKey(R"(requestKey(=|"\r\n\r\n)(\w\w))");
    // The second group holds the key in either form, and it matches two characters, so the keys in
    // this test must be two long.
    return kKey.match(server.requests().last()).captured(2);
  };

  // The same text is sent twice, but both are marked distinct, so the second goes out under b1
  // while a1 is still awaited.
  unanswered({{"text", "hi"}, {"requestKey", "a1"}}, /*distinct=*/true);
  EXPECT_EQ(key_sent({{"text", "hi"}, {"requestKey", "b1"}}, true), "b1");
  unanswered({{"requestKey", "c1"}}, false, "first");
  // The fields are equal apart from the key and only the picture's bytes differ, which is enough
  // to make it another act.
  EXPECT_EQ(key_sent({{"requestKey", "d1"}}, false, "second"), "d1");
  unanswered({{"requestKey", "e1"}}, false, "first");
  EXPECT_EQ(key_sent({{"requestKey", "f1"}}, false, "first"), "e1") << "the same picture";
}

// A gateway without the server's answer knows no more than a time-out does; a refusal as one act
// too many is a plain one: the act was not made, and the next is a new one.
TEST_F(Network, AGatewaysFailureLeavesAnActAwaitedAndTooManyRequestsRefusesIt) {
  network();
  const struct {
    int status;
    QString outcome;
    QString next_key;
  } kCases[] = {{502, "-408:Awaited /buy", "k"},
                {504, "-408:Awaited /buy", "k"},
                {429, "429:slow down", "other"}};
  for (const auto& [status, outcome, next_key] : kCases) {
    outcomes.clear();
    server.Reply(status == 429 ? "slow down" : "", status, "Retry-After: 5\r\n");
    // The status doubles as the product, so that each case is an act of its own and can't settle
    // the one before.
    Send("/buy", {{"productId", status}, {"requestKey", "k"}});
    server.RunUntil([&] { return !outcomes.isEmpty(); });
    EXPECT_THAT(outcomes, ElementsAre(outcome)) << status;
    server.Reply(Coins(4));
    Send("/buy", {{"productId", status}, {"requestKey", "other"}});
    Settle();
    // The '&' closes the value, so that "k" can't match a longer key that begins with it. After
    // 502 and 504 the earlier key returns; after 429 the new one is sent.
    EXPECT_TRUE(server.requests().last().contains("requestKey=" + next_key + "&")) << status;
  }
  server.Reply("", 502);
  Send("/read");
  Settle();
  EXPECT_EQ(outcomes.last(), "502:") << "asked once without a key";
}

TEST_F(Network, NoAnswerParksRequestsUntilThePopupSendsThemAllAgain) {
  server.HangUpAfter("");
  server.HangUpAfter("");
  Send("/a");
  Send("/b");
  Settle();
  // Settle returned because neither request has a transfer, yet both are still pending and no
  // callback has run.
  EXPECT_EQ(server.requests().size(), 2) << "nothing is repeated unasked";
  EXPECT_EQ(Pending(), 2);
  EXPECT_THAT(outcomes, IsEmpty());
  ASSERT_TRUE(shell->no_network);

  server.Reply(Coins(1));
  server.Reply(Coins(1));
  // One call of the action sends both parked requests, and running a copy keeps it alive while the
  // member is emptied.
  std::function(shell->no_network)();
  EXPECT_FALSE(shell->no_network);
  // These requests carry no key, and their spinners stay off when they are sent again, unlike that
  // of the keyed act above.
  EXPECT_THAT(shell->spinners, IsEmpty());
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("1 coins", "1 coins"));
}

TEST_F(Network, MaintenanceParksAPostAndSendsTheSamePostAgain) {
  server.Reply("", 503);
  network().SendPostForm("/auth", {{"idToken", QString(300, 'x')}}, on_success, on_error);
  Settle();
  ASSERT_TRUE(shell->maintenance);
  EXPECT_FALSE(shell->no_network);

  server.Reply(Coins(1));
  std::function(shell->maintenance)();
  Settle();
  EXPECT_FALSE(shell->maintenance);
  EXPECT_THAT(outcomes, ElementsAre("1 coins"));
  EXPECT_EQ(LastRequestLine(), "POST /rest/auth");
  EXPECT_TRUE(server.requests()[0].endsWith("xxx&version=1.2"));
  // The resend must equal the first post in full, headers and the long token included.
  EXPECT_EQ(server.requests()[1], server.requests()[0]);
}

TEST_F(Network, ARefusedVersionEndsEveryRequestWithoutACallback) {
  // A version is refused in two ways, by a bare 404 or by code IA1002 in a reply with status 200,
  // and both must end alike.
  for (const auto& [body, status] : {std::pair{QByteArray(), 404}, {ServerError("IA1002"), 200}}) {
    server.Ignore();
    Send("/slow");
    // Makes sure that "/slow" has taken the silence before the refusal is scripted. It is then
    // still open and must be ended along with the refused request.
    AwaitArrivals(static_cast<int>(server.requests().size()) + 1);
    server.Reply(body, status);
    Send();
    Settle();
    // Reads the count and resets it, so that each round has to report the refusal exactly once.
    EXPECT_EQ(std::exchange(shell->version_refusals, 0), 1);
    EXPECT_EQ(Pending(), 0);
    EXPECT_THAT(shell->spinners, IsEmpty());
  }
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(Network, ACancelledRequestEndsSilentlyAndLeavesItsSuccessorAlone) {
  const RequestPtr request = Send();
  AwaitArrivals(1);
  network().Kill(request);
  EXPECT_EQ(Pending(), 0);
  EXPECT_TRUE(Logged("code: -406, message: 'Aborted'"));

  Send();
  AwaitArrivals(2);
  // This request has already ended. The new one has the same path, so a match by path would kill
  // the wrong one.
  network().Kill(request);
  EXPECT_TRUE(Logged("Try to kill not pending request  for /a."));
  EXPECT_TRUE(shell->HasSpinner("/a"));
  EXPECT_EQ(Pending(), 1);
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(Network, AFlushedParkedRequestIsSentAgainOnlyByItsOwnRetry) {
  // With the server closed no connection can be made, and the request is parked with the popup's
  // action set.
  server.Close();
  const RequestPtr request = Send();
  Settle();
  ASSERT_TRUE(shell->no_network);

  network().Flush();
  // The flush took the parked request off the list, so the common retry finds nothing to send.
  network().FlushAndRetry();
  EXPECT_FALSE(client->IsBusy());
  // The caller's handle still works after the flush: it starts a transfer and makes the request
  // pending again.
  request->Retry();
  EXPECT_TRUE(client->IsBusy());
  EXPECT_EQ(Pending(), 1);
}

TEST_F(Network, ARetryReplacesTheTransferInFlight) {
  const RequestPtr request = Send();
  AwaitArrivals(1);
  // Retries while the first transfer is still open. There must be one pending request and one
  // callback afterwards, not two.
  request->Retry();
  Step();
  EXPECT_EQ(Pending(), 1);
  EXPECT_TRUE(shell->HasSpinner("/a"));

  server.Reply(Coins(2));
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("2 coins"));
}

TEST_F(Network, ARequestHasEndedByTheTimeOfItsCallback) {
  RequestPtr request;
  // Replaced before the send, which is handed `on_error` as it stands at the call.
  on_error = [&](const auto&) {
    outcomes << Format("{0} pending", Pending());
    // Retry and Cancel on an ended request must do nothing. The handle is then dropped inside the
    // callback, so the layer can't count on the caller to keep the request alive.
    request->Retry();
    request->Cancel();
    request.reset();
  };
  server.Reply("", 500);
  request = Send();
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("0 pending"));
  EXPECT_EQ(server.requests().size(), 1);
}

TEST(NetworkSettings, AreAppliedAtTheStartAndAfterEachRemoteConfiguration) {
  Sandbox sandbox;
  FakePlatform platform(sandbox);
  // The unary plus turns both lambdas into plain function pointers, which gives them one type to
  // loop over. The first creates the request layer, so the second acts on one that already exists.
  for (const auto& trigger :
       {+[] { SvcNetwork::Instance(); }, +[] { SvcConfigManager::Instance().OnConfigChanged(); }}) {
    // Set to 1 beforehand, so that a 60 afterwards can only come from the trigger.
    platform.http().Configure({.request_timeout = 1});
    trigger();
    EXPECT_EQ(platform.http().settings().request_timeout, 60);
  }
}

}  // namespace
}  // namespace tavlin::test
