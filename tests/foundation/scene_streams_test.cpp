/*
 * Events of the user interface and scene requests pass through streams here, and stepping the `Ui`
 * moves them along.
 */
#include <gmock/gmock.h>

#include "foundation/streams/native_back_stream.h"
#include "foundation/streams/scene_loader.h"
#include "foundation/streams/subject_stream_behaviour.h"
#include "support/stream_recorder.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

TEST(NativeBackStream, TicksOncePerPressAndCanFeedAComponent) {
  Ui ui;
  auto* relay = AddComponent<SubjectStreamBehaviour<int>>(CreateObject("relay"));
  const StreamRecorder<int> seen(*relay);
  NativeBackStream().Subscribe(relay, [relay] { relay->OnNext(1); });
  ui.Back();
  // Further frames pass after the press, so a stream that ticked for as long as it saw the press
  // would record more than one value.
  ui.Step(3);
  EXPECT_THAT(seen.values, ElementsAre(1));
}

TEST(SceneLoader, TheLatestSceneReplacesTheOthersAndAloneHearsOfItsEnd) {
  Ui ui;
  SceneLoaderStream requests;
  SingleSceneLoaderController loader(requests, {"platform/ads/Video", "platform/ads/Consent"});
  loader.Initialize();
  std::vector<float> older, newer;
  // The number selects a path from the loader's list. The second request arrives before any step,
  // so the first hears its opening 0 but never the final 1.
  requests.Load({0, [&](float value) { older.push_back(value); }});
  requests.Load({1, [&](float value) { newer.push_back(value); }});
  ui.Step(3);
  EXPECT_THAT(older, ElementsAre(0));
  EXPECT_THAT(newer, ElementsAre(0, 1));
  EXPECT_FALSE(ui.Shows("placeholderVideo"));
  EXPECT_TRUE(ui.Shows("placeholderConsent"));
}

}  // namespace
}  // namespace tavlin::test
