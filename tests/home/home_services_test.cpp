/*
 * Checks two home services that keep state between sessions: the blocks on nudging an opponent and
 * the suggested opponents with their switch. The blocks are read back through a new instance,
 * which knows only what was stored. The suggestions depend on the local player, so that player is
 * set before the service logs in.
 */
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"
#include "home/nudges/svc_insist_button.h"
#include "home/suggestions/svc_game_suggestions.h"
#include "server_client/data_services_fixture.h"

namespace tavlin::test {
namespace {

using NudgeBlocks = DataServicesTest;

TEST_F(NudgeBlocks, LastAQuarterOfAnHourAfterAMoveAndAnHourAfterANudge) {
  auto& blocks = SvcInsistButton::Instance();
  blocks.Init();
  blocks.BlockInsistForGame(1, /*isFirstDelay=*/true);
  blocks.BlockInsistForGame(2, /*isFirstDelay=*/false);
  blocks.BlockInsistForGame(3, /*isFirstDelay=*/false);
  // The later call wins even when it shortens the block, so game 3 is free after a quarter of an
  // hour, like game 1.
  blocks.BlockInsistForGame(3, /*isFirstDelay=*/true);
  blocks.BlockInsistForGame(4, /*isFirstDelay=*/false);
  blocks.AllowInsistForGame(4);
  const auto blocked = [] {
    SvcInsistButton restarted;
    restarted.Init();
    QList<int> games{1, 2, 3, 4};
    games.removeIf([&](int game) { return !restarted.IsInsistBlocked(game); });
    return games;
  };

  Step(15, 60);
  // At exactly 900 seconds the blocks of games 1 and 3 still hold; one second more ends them.
  EXPECT_THAT(blocked(), testing::ElementsAre(1, 2, 3));
  Wait(1);
  EXPECT_THAT(blocked(), testing::ElementsAre(2));
  Step(45, 60);
  EXPECT_THAT(blocked(), testing::IsEmpty());
}

TEST_F(NudgeBlocks, ADamagedRecordLosesEveryBlock) {
  auto& blocks = SvcInsistButton::Instance();
  auto& store = UserPreferenceService::Registered();
  blocks.Init();
  blocks.BlockInsistForGame(7, /*isFirstDelay=*/true);
  QByteArray record = store.LoadBinaryValue("Insist ButtonKey").value();
  ASSERT_EQ(record.left(16).toHex(), "01000000010000000700000000000000");
  record[4] = 2;

  // The first record has only its fifth byte changed from 1 to 2; the second also repeats all that
  // follows the first eight bytes. Neither may leave a block behind.
  for (const QByteArray& damaged : {record, record + record.mid(8)}) {
    store.SaveValue("Insist ButtonKey", damaged);
    blocks.Init();
    EXPECT_FALSE(blocks.IsInsistBlocked(7));
  }
}

struct Suggestions : DataServicesTest {
  static constexpr auto kPath = "/player/suggestions";

  void Suggest(const QStringList& names) {
    dto::PlayerSuggestionsResponseDto reply;
    for (const QString& name : names)
      reply.suggestions.push_back(dto::PlayerSuggestionDto{.name = name});
    Serve(kPath, reply);
  }
  void LogInAs(const QString& publicId) {
    const auto player = Player::CreateEmpty();
    player->PublicId = publicId;
    AppContext::Instance().SetLocalPlayer(player);
    LogIn<SvcGameSuggestions>();
  }

  SvcGameSuggestions& service = SvcGameSuggestions::Instance();
};

TEST_F(Suggestions, ANewListIsLoadedWhenOnlyOneIsLeft) {
  Suggest({"Ada", "Bo", "Cy"});
  LogInAs("ME");
  Suggest({"Di"});

  // Passing a suggestion moves on from it: the inner call gives Ada, the outer one Bo. Bo and Cy
  // are left, so nothing is loaded yet.
  const auto second = service.GetNextSuggestion(service.GetNextSuggestion());
  Step();
  EXPECT_EQ(service.GetNextSuggestion()->name, "Bo");

  // Now only Cy is left, which triggers the load that brings Di.
  EXPECT_EQ(service.GetNextSuggestion(second)->name, "Cy");
  Step();
  EXPECT_EQ(service.GetNextSuggestion()->name, "Di");
}

TEST_F(Suggestions, EachPlayerHasTheirOwnSwitch) {
  Suggest({"Ada"});
  LogInAs("ME");
  service.SetShowSuggestions(false);
  EXPECT_FALSE(service.GetNextSuggestion());

  LogInAs("YOU");
  EXPECT_EQ(service.GetPlayerSuggestions().size(), 1u);

  LogInAs("ME");
  Wait(2);
  // With the switch off, a login fetches no list; turning it on does.
  EXPECT_FALSE(service.Data());
  service.SetShowSuggestions(true);
  Step();
  EXPECT_TRUE(service.GetNextSuggestion());
}

}  // namespace
}  // namespace tavlin::test
