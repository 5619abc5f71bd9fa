/*
 * Checks the message classes as data: their schemas, a nested game that is encoded and decoded
 * again, and the names of enumeration values. The schema test walks the shared table of root
 * classes, so a class added there is covered without a change here. The game test goes through the
 * accessors that callers use on absent and polymorphic fields.
 */
#include <gmock/gmock.h>

#include <set>

#include "protocol/board_layout.h"
#include "support/printers.h"
#include "tests/protocol/root_schemas.h"

namespace tavlin::test {
namespace {

using namespace dto;

TEST(DataObjects, EveryRootHasItsNamesHashAndReadsWhatItWrites) {
  std::set<std::uint32_t> ids;
  for (const pruvel::Schema* type : kRootSchemas) {
    SCOPED_TRACE(type->name);
    EXPECT_EQ(type->root_id, pruvel::NameHash(type->name));
    EXPECT_TRUE(ids.insert(*type->root_id).second);
    // A lone end mark decodes to an object with nothing but defaults. Encoding that gives the
    // default bytes, which must then survive another round unchanged.
    const QByteArray defaults = Rewrite(*type, "\xFF");
    EXPECT_EQ(Rewrite(*type, defaults), defaults);
  }
}

TEST(DataObjects, AGameKeepsItsStatesAndEvents) {
  const auto game = PruvelHelper::deserialize<GameDataWithReplayResponseDto>(
      PruvelHelper::serialize(GameDataWithReplayResponseDto{
          .info = GameInfo{.boardConfig = board_layout::Configuration()},
          .newState = NewGameState{.playState = WaitingForJokerOrSkipStateDto{3},
                                   .state = GameStateDto{WonState{}, true}},
          .delta = DeltaGameState{
              .events = {VortexActivatedDto{8, 1}, RackResetedDto{{CharacterDto{"Q"}}}}}}));

  EXPECT_FALSE(game->oldState);
  // OrEmpty stands in for the absent state, so the chain is valid, and its rack is null rather
  // than an empty list.
  EXPECT_TRUE(game->oldState.OrEmpty().rack.IsNull());
  EXPECT_EQ(game->newState->playState.As<WaitingForJokerOrSkipStateDto>()->availJokerCount, 3);
  EXPECT_FALSE(game->newState->playState.As<PlayingStateDto>());
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((game->newState->state->value.Is<ResignedState, WonState>()));
  EXPECT_EQ(game->delta->events.Find<RackResetedDto>()->rack.at(0)->value, "Q");

  const auto& boxes = game->info->boardConfig->boxes;
  // Stops the test on a wrong size, since the lines below index into the list.
  ASSERT_EQ(boxes.size(), 81);
  EXPECT_EQ(boxes[1]->box, BoxTypeDto::VORTEX);
  EXPECT_EQ(boxes[4]->box, BoxTypeDto::STAR);
  EXPECT_EQ(boxes[9]->box, BoxTypeDto::EMPTY);
}

TEST(DataObjects, EnumerationsGoByName) {
  EXPECT_EQ(ToString(GameTypeDto::FAKE_PLAYER), "FAKE_PLAYER");
  // A value without a name is printed as its number.
  EXPECT_EQ(ToString(GameTypeDto{8}), "8");
  EXPECT_EQ(Parse<BetTypeDto>("FLASH_BET"), BetTypeDto::FLASH_BET);
  EXPECT_EQ(Parse<BetTypeDto>("flash_bet"), std::nullopt);
}

}  // namespace
}  // namespace tavlin::test
