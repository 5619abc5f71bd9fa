/*
 * Logs through the analytics library and decodes the stored or uploaded batches to check their
 * content: device data, typed parameters, ads, logins, user properties and activity marks. Most
 * tests launch, log, run the clock for 0.6 seconds and read batch 1 from its file, since an open
 * batch is saved after half a second. The last test logs from several threads while the frame loop
 * saves, finishes and sends batches.
 */
#include <thread>

#include "analytics/library/library_fixture.h"
#include "engine/core/frame_loop.h"

namespace tavlin::test {
namespace {

using namespace analytics;
using namespace Kestra::Analytics::Data;
using testing::ElementsAre;
using Type = UserProperties::UserPropertyType;

using BatchContent = AnalyticsLibrary;

// Keeps the order of the batch, so that the tests can compare the order of the properties as well.
std::vector<Type> SnapshotTypes(const DecodedBatch& batch) {
  std::vector<Type> types;
  for (const auto* property : *batch->user_properties()) types.push_back(property->type());
  return types;
}

TEST_F(BatchContent, DescribesTheDeviceAndLeavesOutWhatItDoesNotHold) {
  // With a user id and an advertising id the snapshot starts with these two; the tests that launch
  // without them get a snapshot that starts at `Aid`.
  Launch("42", "ad");
  Run(0.6);

  const DecodedBatch batch = StoredBatch(1);
  EXPECT_EQ(batch->application_id()->str(), "example.app");
  EXPECT_EQ(batch->application_version()->str(), "1.0.0");
  EXPECT_EQ(batch->device_pseudo_id()->c_str(), platform.device().identifier);
  // In microseconds: the save came half a second after the batch was created, though the test ran
  // for 0.6 seconds.
  EXPECT_EQ(batch->save_ts() - batch->creation_ts(), 500'000);
  EXPECT_EQ(batch->device_info()->platform()->str(), "Linux");
  EXPECT_EQ(batch->device_info()->memory_size(), 2048);
  EXPECT_EQ(batch->device_info()->embrace_id()->str(), "");
  // A field that was never set reads as a null pointer, while the `embrace_id` above is present
  // and empty.
  EXPECT_FALSE(batch->device_info()->store());
  EXPECT_FALSE(batch->device_status()->device_available_bytes_known());
  EXPECT_EQ(batch->device_status()->current_batch_index(), 1);
  EXPECT_FALSE(batch->custom_events());
  EXPECT_FALSE(batch->user_property_changed());
  EXPECT_THAT(SnapshotTypes(batch), ElementsAre(Type::UserId, Type::AdId, Type::Aid, Type::LocalId,
                                                Type::Amid, Type::Asid));
  EXPECT_EQ(batch->user_properties()->Get(3)->local_id()->value()->str(), "first");
}

TEST_F(BatchContent, TypesParametersAndTellsAbsentFromEmpty) {
  ParameterList list{{"double", 7},     NameValue("float"), {"long", -3},
                     NameValue("bool"), {"empty", ""},      NameValue("absent")};
  // The values are put in by hand, as `NameValue` with just a name leaves them unset. "absent"
  // stays that way.
  list[0].DoubleValue = 2.5;
  list[1].FloatValue = 0.1F;
  list[3].BoolValue = true;
  const ParameterList empty;
  Launch();
  logger->CustomEvent("full", true, &list);
  logger->CustomEvent("empty", false, &empty);
  logger->CustomEvent("none", false, nullptr);
  Run(0.6);

  const DecodedBatch batch = StoredBatch(1);
  const auto& events = *batch->custom_events();
  const auto& values = *events[0]->parameters();
  std::vector<ValueType> types;
  for (const auto* value : values) types.push_back(value->type());
  using enum ValueType;
  EXPECT_THAT(types,
              ElementsAre(DoubleType, DoubleType, LongType, ByteValue, StringType, StringType));
  EXPECT_EQ(values[0]->value_double(), 2.5);
  // The field of another type was not written and reads as its default.
  EXPECT_EQ(values[0]->value_long(), 0);
  // The float is widened and not rounded, so it equals `double{0.1F}` and not 0.1.
  EXPECT_EQ(values[1]->value_double(), double{0.1F});
  EXPECT_EQ(values[2]->value_long(), -3);
  EXPECT_EQ(values[3]->value_byte(), 1);
  // Both are of the string type. The empty text is there with no characters, and the absent one is
  // a null pointer.
  EXPECT_TRUE(values[4]->value_string());
  EXPECT_FALSE(values[5]->value_string());
  EXPECT_TRUE(events[0]->real_activity());
  EXPECT_FALSE(events[1]->real_activity());
  // The same distinction for whole lists: an empty list is stored with size 0, and a null one is
  // left out.
  EXPECT_EQ(events[1]->parameters()->size(), 0);
  EXPECT_FALSE(events[2]->parameters());
}

TEST_F(BatchContent, HoldsAdsAndLogins) {
  Launch();
  logger->BannerDisplay(nullptr);
  logger->RewardedDisplay("gift", nullptr);
  // The texts all differ, so two fields swapped on the way into the batch would show below.
  logger->AdvertisementRevenueEvent("unit", "format", 0.25, "exact", "place", "net", "slot", "art",
                                    nullptr);
  logger->Login("Guest", nullptr);
  Run(0.6);

  const DecodedBatch batch = StoredBatch(1);
  const auto& displays = *batch->advertisement_displays();
  EXPECT_EQ(displays[0]->ad_type(), Events::AdType::banner);
  EXPECT_FALSE(displays[0]->location());
  EXPECT_EQ(displays[1]->ad_type(), Events::AdType::rewardedvideo);
  EXPECT_EQ(displays[1]->location()->str(), "gift");
  const auto* paid = batch->advertisement_revenues()->Get(0);
  EXPECT_EQ(paid->publisher_revenue(), 0.25);
  const std::vector texts{paid->adunit_id()->str(),    paid->adunit_format()->str(),
                          paid->precision()->str(),    paid->placement()->str(),
                          paid->network_name()->str(), paid->network_placement()->str(),
                          paid->creative_id()->str()};
  EXPECT_THAT(texts, ElementsAre("unit", "format", "exact", "place", "net", "slot", "art"));
  EXPECT_EQ(batch->logins()->Get(0)->service()->str(), "Guest");
  EXPECT_TRUE(batch->logins()->Get(0)->real_activity());
}

TEST_F(BatchContent, APropertyIsAChangeNowAndPartOfTheNextSnapshot) {
  Launch();
  logger->SetStockCoins(10);
  // The same value again is no change and adds nothing to the batch.
  logger->SetStockCoins(10);
  logger->SetCustomUserProperty({"jokers", 1});
  // The number 1 and the text "1" are different values, so this counts as a change.
  logger->SetCustomUserProperty({"jokers", "1"});
  logger->SetCustomUserProperty({"other", "1"});
  logger->SetStopPub(StopPubType::Temporary);
  EXPECT_THROW(logger->SetStopPub(StopPubType{5}), Error);
  // Long enough for batch 1 to be finished, so that the next event opens batch 2.
  Run(2.7);
  const DecodedBatch first = StoredBatch(1);
  // A batch without events is not written, so the second one needs an event to be found on disk.
  Log("next");
  Run(0.6);

  // One for the stock, two for "jokers", one each for "other" and the stop of ads. The value that
  // threw has left no trace.
  EXPECT_EQ(first->user_property_changed()->size(), 5);
  EXPECT_THAT(SnapshotTypes(first), ElementsAre(Type::Aid, Type::LocalId, Type::Amid, Type::Asid));
  const DecodedBatch second = StoredBatch(2);
  EXPECT_FALSE(second->user_property_changed());
  const auto& snapshot = *second->user_properties();
  // The four of the first snapshot and the four properties set since. "jokers" is there once, with
  // its latest value.
  ASSERT_EQ(snapshot.size(), 8);
  EXPECT_EQ(snapshot[1]->stock_coins()->value(), 10);
  EXPECT_EQ(snapshot[2]->custom_user_property()->key()->str(), "jokers");
  EXPECT_EQ(snapshot[2]->custom_user_property()->value_string()->str(), "1");
  EXPECT_EQ(snapshot[4]->stop_pub()->value(), UserProperties::StopPubType::Temporary);
}

TEST_F(BatchContent, MarksActivityAtTheStartAndAfterTwentyQuietSeconds) {
  // Counts the marks in accepted uploads, so a mark still waiting in a stored batch is not seen.
  const auto marks = [this] {
    size_t count = 0;
    for (const auto& request : accepted) {
      const DecodedBatch batch(request.body);
      if (batch->user_activities()) count += batch->user_activities()->size();
    }
    return count;
  };
  Launch();
  for (int action = 0; action < 5; ++action) {
    Run(10);
    Log("tap");
  }
  // The taps are ten seconds apart, so no quiet stretch reaches twenty seconds and the mark of the
  // launch stays the only one.
  EXPECT_EQ(marks(), 1);
  Run(10);
  // `false` says that this is not the user's doing, so the quiet goes on: 10 and 28 seconds since
  // the last tap, time enough for the second mark and its upload.
  logger->CustomEvent("not the user's", false, nullptr);
  Run(28);
  EXPECT_EQ(marks(), 2);
}

TEST_F(BatchContent, LosesNothingThatSeveralThreadsLogWhileBatchesAreSavedAndSent) {
  constexpr int kThreads = 3;
  constexpr int kEvents = 400;
  Launch();
  std::atomic<int> running = kThreads;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    // The thread number is captured by value, since the loop variable changes while the thread is
    // running.
    threads.emplace_back([&, thread] {
      for (int event = 0; event < kEvents; ++event) {
        Log(Format("{0}.{1}", thread, event));
        logger->SetStockCoins(event);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
      // The last step of a thread, so at zero all events have been logged and the frame loop below
      // may end.
      --running;
    });
  }
  // Not `Run`, which would wait for the file worker after every frame.
  for (int frame = 0; running > 0; ++frame) {
    sandbox.clock().Advance(0.1);
    FrameLoop::Instance().Tick(0.1);
    // One frame in fifty is paused and the next one resumes, so the saving that a pause causes
    // also meets the logging threads.
    FrameLoop::Instance().SetPaused(frame % 50 == 49);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  // The loop may have ended on a paused frame.
  FrameLoop::Instance().SetPaused(false);
  Run(300);
  // The names are unique and the result is a set, so 3 times 400 shows that none is missing. It
  // would not show an event delivered twice.
  EXPECT_EQ(DeliveredEvents().size(), kThreads * kEvents);
}

}  // namespace
}  // namespace tavlin::test
