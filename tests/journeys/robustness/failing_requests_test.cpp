// Each request of a new player's first game fails in turn, in each way.

#include <gmock/gmock.h>

#include "home/launcher/game_launcher_service.h"
#include "journeys/robustness/patient_player.h"
#include "protocol/pruvel/reader.h"
#include "protocol/pruvel/writer.h"
#include "protocol/pruvel_helper.h"
#include "support/bet_steps.h"
#include "support/league_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

/// The same message with only its plain values: every object and list is absent.
QByteArray WithoutObjects(const QByteArray& message) {
  using enum pruvel::SerializerId;
  // A reply in another format is replaced by an empty JSON object, which has no objects inside
  // either.
  if (!message.startsWith(pruvel::PROTOCOL_VERSION)) return "{}";
  pruvel::Reader in(message);
  pruvel::Writer out;
  // The header is copied unchanged and in its order, so the result still reads as a message of the
  // same kind.
  out.writeByte(in.readByte());
  out.WriteVarInt(in.readInt());
  for (std::uint8_t id = in.readByte(); id != pruvel::kEndMarker; id = in.readByte()) {
    // The copy stays at the start of the field while the original skips past it, nested content
    // included. The value can then be read or ignored without disturbing the loop.
    pruvel::Reader field = in;
    in.skipField();
    const pruvel::SerializerId kind = field.ReadSerializerId();
    // Everything but booleans, ints and longs is dropped, not just objects and lists.
    if (kind != kBoolean && kind != kInt && kind != kLong) continue;
    out.BeginField(id, kind);
    // Ints and longs share one variable-length form, so reading both as long loses nothing.
    kind == kBoolean ? out.writeByte(field.readByte()) : out.WriteVarInt(field.readLong());
  }
  // The loop has consumed the end marker without copying it, so the new message needs its own.
  out.writeByte(pruvel::kEndMarker);
  return out.Bytes();
}

struct Fault {
  // Becomes the end of a test name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  /// Makes the response. `serve` lets the server act on the request, and returns its reply.
  HttpResponse (*respond)(const std::function<QByteArray()>& serve);
};

// Wherever it can, the server has acted and only its reply is lost: that is the harder case.
const Fault kFaults[] = {
    {"NoAnswer", [](const auto& serve) { return serve(), HttpFailure(); }},
    {"TimeOut", [](const auto& serve) { return serve(), HttpFailure(HttpState::kTimedOut); }},
    {"Status500", [](const auto&) { return HttpReply("Internal error", 500); }},
    {"Status503", [](const auto&) { return HttpReply({}, 503); }},
    {"Empty", [](const auto& serve) { return serve(), HttpReply({}); }},
    {"Truncated",
     [](const auto& serve) {
       const QByteArray reply = serve();
       // The division rounds down: of a reply of 101 bytes the first 50 are sent.
       return HttpReply(reply.first(reply.size() / 2));
     }},
    {"NoObjects", [](const auto& serve) { return HttpReply(WithoutObjects(serve())); }},
};

// The first test compares this list with the requests really sent, in both directions. A request
// added to or dropped from the first game has to be changed here too.
const char* const kPaths[] = {"/data/update",
                              "/facebook/connect/fbid",
                              "/friend/stats",
                              "/game/conf",
                              "/game/list",
                              "/game/load2",
                              "/game/new/remote_ai",
                              "/game/new/tutorial",
                              "/league/player/status",
                              "/news/current",
                              "/pictures/avatar",
                              "/play/word2",
                              "/player/dailybonus/remaining_time_ex",
                              "/player/inventory",
                              "/player/start",
                              "/player/stats/user",
                              "/player/suggestions",
                              "/push/poll",
                              "/reward/list",
                              "/rewardads/list",
                              "/settings/global",
                              "/settings/push/android",
                              "/settings/shop/version",
                              "/time/sync",
                              "/v1/event"};

// Used both without faults and with them, so the paths collected in the first case are those of
// the journey that is made to fail.
void PlayFirstGame(App& app) {
  PatientPlayer player(app);
  player.FinishAGame();
  player.AgreeOnCoins();
}

TEST(FirstGame, NeedsNoRelaunchAndSendsOnlyTheRequestsThatAreMadeToFail) {
  App app;
  PlayFirstGame(app);
  EXPECT_FALSE(app.Logged("Relaunching"));

  std::set<std::string> paths;
  for (const SentRequest& request : app.http().Requests()) {
    // The list omits the prefix: /rest/game/load2 is compared as /game/load2. The set counts a
    // repeated request once.
    paths.insert(request.Path().remove("/rest").toStdString());
  }
  EXPECT_THAT(paths, testing::UnorderedElementsAreArray(kPaths));
}

TEST(FailedOpening, StaysHomeWithAnErrorAndTheServersCoins) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  // One reply fails by its status, the other is well formed but carries no game.
  for (const HttpResponse& reply :
       {HttpReply({}, 500), HttpReply(PruvelHelper::serialize(GameData{}))}) {
    SCOPED_TRACE(reply.status);
    app.http().Script("/game/load2", reply);
    GameLauncherService::Instance().LoadGameAndStart(1, /*price=*/20, /*confirmPayment=*/false);
    app.Click("valid");
    // The opening has a price of 20. Had the client deducted it for a game that never opened, its
    // coins would differ from the server's.
    EXPECT_EQ(CoinsShown(app), CoinsOnServer(app));
    EXPECT_EQ(app.Level(), "Home");
  }
}

// Combines 25 paths with 7 faults, which makes 175 tests, each with an app of its own.
class FailingRequest : public testing::TestWithParam<std::tuple<const char*, Fault>> {};

TEST_P(FailingRequest, TheFirstGameIsFinishedInAgreementWithTheServer) {
  const char* path = std::get<const char*>(GetParam());
  App app;
  // Every other one, so that the fault also meets the later stages of the journey.
  bool fails = false;
  app.http().Handle(path, [&](const SentRequest& request) {
    // The flag flips before it is tested, so the first, third and fifth requests to the path fail
    // and those between them are served.
    fails = !fails;
    if (!fails) return app.Serve(request);
    // The server is asked only if the fault calls the function it is given. Status500 and
    // Status503 do not, so in those cases the server never sees the request.
    return std::get<Fault>(GetParam()).respond([&] { return app.Serve(request).body; });
  });
  // There are no expectations in this body: a failure has to come from the steps of the journey
  // itself.
  PlayFirstGame(app);
}

INSTANTIATE_TEST_SUITE_P(Each, FailingRequest,
                         testing::Combine(testing::ValuesIn(kPaths), testing::ValuesIn(kFaults)),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores here. The
                           // leading slash is skipped and the others replaced, so /game/load2 with
                           // Truncated becomes game_load2_Truncated.
                           std::string name = std::get<const char*>(info.param) + 1;
                           std::ranges::replace(name, '/', '_');
                           return name + '_' + std::get<Fault>(info.param).name;
                         });

}  // namespace
}  // namespace tavlin::test
