/*
 * Drives the tutorial singleton through its steps and reads the effect back from three sides: the
 * service itself, the key-value store and the recorded analytics events.
 */
#include "game_board/tutorial/svc_tutorial.h"

#include <gtest/gtest.h>

#include "engine/core/wiring.h"
#include "platform/storage/key_value_store.h"
#include "support/foundation.h"
#include "support/recording_analytics.h"

namespace tavlin::test {
namespace {

using Steps = SvcTutorial::TutorialStep;

class Tutorial : public testing::Test, public Sandbox {
 protected:
  Foundation platform{*this};
  RecordingAnalytics analytics;
  SvcTutorial& tutorial = SvcTutorial::Instance();
  IKeyValueStore& store = Wiring::Get<IKeyValueStore>();
};

TEST_F(Tutorial, OnlyMovesForwardAndLeavesNothingBehind) {
  // Five billion does not fit in 32 bits, so the id has to be kept at full width.
  tutorial.SetPendingTutorialGame(5'000'000'000);
  EXPECT_EQ(tutorial.GetPendingTutorialGame(), 5'000'000'000);
  tutorial.BackButtonShown();
  tutorial.BackButtonShown();
  // This call comes too late: the step already reached stays as it is.
  tutorial.FirstWordPlaced();
  EXPECT_EQ(tutorial.Step(), Steps::BackButtonShown);
  EXPECT_FALSE(tutorial.ShowGameboardExplanations({}));

  tutorial.Finished();
  EXPECT_FALSE(store.HasKey("tutorial.step") || store.HasKey("tutorialGameId.0"));
  EXPECT_EQ(analytics.Take().size(), 3);
}

TEST_F(Tutorial, StoredNonsenseIsNoTutorial) {
  store.SetString("tutorialGameId.0", "soon");
  EXPECT_FALSE(tutorial.GetPendingTutorialGame());
  // Neither number is a step, so both calls leave the stored value alone, send no event and report
  // no step.
  for (const int step : {7, -3}) {
    store.SetInt("tutorial.step", step);
    tutorial.GameboardClosed();
    tutorial.Finished();
    EXPECT_FALSE(tutorial.Step());
    EXPECT_EQ(store.GetInt("tutorial.step"), step);
  }
  EXPECT_TRUE(analytics.Take().isEmpty());
}

}  // namespace
}  // namespace tavlin::test
