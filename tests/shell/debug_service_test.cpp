/*
 * Runs a debug component against a scripted HTTP reply and checks which player it asks about and
 * what it passes to the graph wired in as its controller.
 */
#include "shell/debug/debug_service.h"

#include <gmock/gmock.h>

#include "foundation/config/config_manager.h"
#include "support/foundation.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

struct Graph : QObject, IScoreGraph {
  void AddScore(int victories, int defeats, const QString& name, const QString& code,
                const QString&, int, bool) override {
    // Joins a result into one string, so a score of 3 to 1 against Bo with id B1 is kept as "Bo B1
    // 3:1".
    bars << Format("{0} {1} {2}:{3}", name, code, victories, defeats);
  }

  QStringList bars;
};

TEST(DebugService, FeedsTheGraphWithTheResultsOfTheConfiguredPlayer) {
  Ui ui;
  Foundation foundation{ui};
  ConfigManager::Override("DEBUG_PLAYER_ID", "42");
  foundation.http().Script("/friend/stats", HttpReply(R"({"items": [
      {"playerScore": 3, "opponentScore": 1, "opponentName": "Bo", "publicId": "B1"}]})"));
  Graph graph;
  AddComponent<DebugService>(CreateObject("debug"))
      ->setProperty("ctrler", QVariant::fromValue<QObject*>(&graph));
  ui.Advance(2.2);
  EXPECT_EQ(foundation.http().Last().Param("playerId"), "42");
  EXPECT_EQ(graph.bars, QStringList{"Bo B1 3:1"});
}

}  // namespace
}  // namespace tavlin::test
