/*
 * Tests how batches get from the open one in memory through files to the collector. A batch is
 * finished when its time is over or when it has grown large; the send loop then posts the pending
 * ones, newest first, and deletes a file once the collector has accepted it. The tests plant files
 * and state, set the collector's answers and the clock, and read the requests and the folder.
 * `Launch` can be called again on the same folder to act as the next start of the app.
 */
#include <QDir>
#include <QFile>

#include "analytics/library/library_fixture.h"
#include "analytics/library/runtime/task_helper.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/tasks.h"

namespace tavlin::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Delivery = AnalyticsLibrary;

// A flapping connection or a bad file between two failed uploads does not start the back-off
// over: only a step that went through does.
TEST(SendRhythm, MovesAFifthOfTheWayToItsTargetAndBacksOffByDoubling) {
  using enum analytics::TaskHelper::TaskRhythmTarget;
  // The cases show the part of the last four: the fast, cruising and error targets and the longest
  // back-off, in milliseconds.
  const analytics::TaskHelper::Rhythm rhythm{3000, 500, 5000, 30000, 300000};
  const struct {
    int delay;
    analytics::TaskHelper::TaskRhythmTarget target, previous;
    // A step covers a fifth of the distance: from 3000 towards 500 that is 500, so 2500 is next.
    // At 502 the fifth rounds to nothing and the delay goes straight to 500. `NotApplicable` gives
    // 500 at once and leaves the back-off as it is, so 8000 later doubles to 16000, while `Fast`
    // and `CruisingSpeed` set it back to 0.
    int backoff, next, backoff_after;
  } kCases[] = {{3000, Fast, Fast, 0, 2500, 0},
                {510, Fast, Fast, 0, 508, 0},
                {502, Fast, Fast, 0, 500, 0},
                {500, Error, Fast, 0, 6400, 0},
                {3000, CruisingSpeed, Fast, 0, 3400, 0},
                {30000, NotApplicable, Fast, 0, 500, 0},
                {5000, Backoff, CruisingSpeed, 0, 1000, 1000},
                {1000, Backoff, Backoff, 1000, 2000, 2000},
                {256000, Backoff, Backoff, 256000, 300000, 300000},
                {300000, Backoff, Backoff, 300000, 300000, 300000},
                {8000, NotApplicable, Backoff, 8000, 500, 8000},
                {500, Backoff, NotApplicable, 8000, 16000, 16000},
                {16000, Error, Backoff, 16000, 30000, 16000},
                {30000, Backoff, Error, 16000, 32000, 32000},
                {300000, Fast, Backoff, 300000, 500, 0},
                {300000, CruisingSpeed, Backoff, 300000, 5000, 0}};
  // Copies each case, because `Next` changes the `backoff` it is given and the table is constant.
  for (auto [delay, target, previous, backoff, next, backoff_after] : kCases) {
    SCOPED_TRACE(testing::Message() << delay << " after " << static_cast<int>(previous));
    EXPECT_EQ(rhythm.Next(delay, target, previous, backoff), next);
    EXPECT_EQ(backoff, backoff_after);
  }
}

TEST_F(Delivery, PostsAFinishedBatchAsStoredAndDeletesIt) {
  Launch();
  Run(2.9);
  // Read before the upload, since the file is deleted once the batch is accepted.
  const QByteArray stored = ReadFile(BatchPath(1));
  Run(1);

  ASSERT_EQ(accepted.size(), 1);
  const SentRequest& request = accepted[0];
  EXPECT_EQ(request.method, HttpMethod::kPost);
  EXPECT_THAT(request.url.toStdString(),
              testing::MatchesRegex(R"(https://collector\.example/v1/event\?b=1&h=[0-9]+)"));
  EXPECT_THAT(request.headers,
              ElementsAre(Pair("Content-Type", "application/octet-stream"), Pair("Api-Key", "key"),
                          Pair("App-Version", "1.0.0"), Pair("Schema-Version", "2.2.0"),
                          Pair("vintor-version", "1.2.6"), Pair("Ts", "1772625603200000")));
  EXPECT_EQ(request.timeout, 30);
  EXPECT_EQ(request.body, stored);
  EXPECT_FALSE(QFile::exists(BatchPath(1)));
  EXPECT_FALSE(QFile::exists(BatchPath(2))) << "A batch without events is never written";
}

TEST_F(Delivery, FinishesBatchesEverMoreRarelyAndWhenTheyGrowLarge) {
  // Keeps the files in the folder, so that all of them can be counted.
  platform.device().reachable = false;
  Launch();
  for (int step = 1; step <= 15; ++step) {
    Log("step");
    Run(0.6);
  }
  std::vector<qsizetype> sizes;
  for (int index = 1; index <= 5; ++index) sizes.push_back(StoredBatch(index).EventNames().size());
  // The fifteen events fill five batches. The first one takes five, and then each batch stays open
  // for one event more than the one before it.
  EXPECT_THAT(sizes, ElementsAre(5, 1, 2, 3, 4));

  // Goes into batch 6 and finishes it by size alone, so that "after" is already in batch 7.
  Log(QString(3000, 'x'));
  Run(0.6);
  Log("after");
  Run(0.6);
  EXPECT_THAT(StoredBatch(7).EventNames(), ElementsAre("after"));
  EXPECT_THAT(UploadedIndexes(), IsEmpty());
}

TEST_F(Delivery, SendsTheNewestFirstUnderItsOwnSchema) {
  // The current batch is 8 and the oldest 5. The schema 10000 applies to the file in the root
  // folder, and those in numbered folders go by the folder: 20100 is sent as 2.1.0.
  PlantState(8, 5, 10000);
  PlantBatch(5, ".");
  PlantBatch(6, "20100");
  PlantBatch(7);
  Launch();
  Run(18);

  EXPECT_THAT(UploadedIndexes(), ElementsAre(8, 7, 6, 5));
  QStringList versions;
  for (const auto& request : accepted) versions << request.headers[3].second;
  EXPECT_THAT(versions, ElementsAre("2.2.0", "2.2.0", "2.1.0", "1.0.0"));
  // Behind two bytes of format and sixteen of GUID: current 9, oldest 9, so nothing is pending,
  // and the schema e84e0000, which is 20200.
  EXPECT_EQ(ReadFile(StatePath()).mid(18).toHex(), "09000000000000000900000000000000e84e0000");
}

TEST_F(Delivery, KeepsABatchUntilTheCollectorAcceptsIt) {
  // The passes share one folder, so batch 1 outlives four launches. Status 503 and no answer at
  // all are logged, while 408 and 504 are retried without a line.
  for (const auto& [status, told] : {std::pair{503, true}, {0, true}, {408, false}, {504, false}}) {
    collector_status = [status] { return status; };
    // Otherwise the line of an earlier pass could be taken for one of this pass.
    sandbox.ClearLog();
    Launch();
    Run(4);
    EXPECT_EQ(sandbox.Logged(Format("[Vintor] - Upload failed {0}", status)), told) << status;
    EXPECT_TRUE(QFile::exists(BatchPath(1)));
  }
  collector_status = [] { return 200; };
  Run(4);
  EXPECT_FALSE(QFile::exists(BatchPath(1)));
  EXPECT_FALSE(sandbox.Logged("[Vintor] - Upload - The collector takes batches again"))
      << "Only an outage that was told ends with a line";
}

// The collector is down for the first minute. The tries come ever more rarely, and once it is back
// the backlog goes out at the normal pace.
TEST_F(Delivery, BacksOffWhileTheCollectorIsDownAndCatchesUpAfter) {
  std::vector<double> tries;
  // The function is asked at each upload, which makes it the place to note the times.
  collector_status = [&] {
    tries.push_back(Time::RealTime());
    return Time::RealTime() < 60 ? 503 : 200;
  };
  PlantState(4, 1);
  for (const int index : {1, 2, 3}) PlantBatch(index);
  Launch();
  Run(60);
  // The gaps of 1, 2, 4, 8 and 16 seconds add up to 31. The next one is 32 seconds, so the seventh
  // try falls after the minute.
  ASSERT_EQ(tries.size(), 6);
  std::vector<double> gaps;
  for (size_t at = 1; at < tries.size(); ++at) gaps.push_back(tries[at] - tries[at - 1]);
  // Each try also takes a few frames of its own.
  const double tolerance = 0.4;
  EXPECT_THAT(gaps, ElementsAre(DoubleNear(1, tolerance), DoubleNear(2, tolerance),
                                DoubleNear(4, tolerance), DoubleNear(8, tolerance),
                                DoubleNear(16, tolerance)));
  for (const int index : {1, 2, 3}) EXPECT_TRUE(QFile::exists(BatchPath(index))) << index;
  EXPECT_EQ(sandbox.LogLines(Log::Level::kWarning).size(), 1);
  EXPECT_TRUE(sandbox.Logged("[Vintor] - Upload failed 503"));

  Run(15);
  for (const int index : {1, 2, 3}) EXPECT_FALSE(QFile::exists(BatchPath(index))) << index;
  // Six failed tries, then one upload for each of the three planted batches and one for the batch
  // of this launch.
  ASSERT_GE(tries.size(), 10);
  // Starts at 7, as the gap before try 6 is still the last wait of the back-off.
  for (size_t at = 7; at < tries.size(); ++at) {
    EXPECT_LT(tries[at] - tries[at - 1], 1) << "Upload " << at;
  }
  EXPECT_THAT(sandbox.LogLines(Log::Level::kError), IsEmpty());
  EXPECT_EQ(sandbox.LogLines(Log::Level::kWarning).size(), 1);
  EXPECT_TRUE(sandbox.Logged("[Vintor] - Upload - The collector takes batches again"));
}

TEST_F(Delivery, DropsACorruptFileAndGoesOn) {
  sandbox.AllowExceptions();
  // No state is planted, so the launch takes its number from the files it finds and its own batch
  // becomes 3.
  PlantBatch(1);
  PlantBatch(2);
  WriteFile(BatchPath(2), "\x1F");
  Launch();
  Run(18);
  EXPECT_THAT(UploadedIndexes(), ElementsAre(3, 1));
  EXPECT_FALSE(QFile::exists(BatchPath(2)));
  EXPECT_TRUE(sandbox.Logged("File corrupted, path: " + BatchPath(2) + " file length: 1"));
}

TEST_F(Delivery, KeepsTheNewestThousandBatches) {
  collector_status = [] { return 504; };
  for (int index = 1; index <= 1001; ++index) PlantBatch(index);
  Launch();
  Run(4);
  // The launch adds batch 1002, so the newest thousand are 3 to 1002.
  EXPECT_FALSE(QFile::exists(BatchPath(2)));
  EXPECT_TRUE(QFile::exists(BatchPath(3)));

  // While the uploads back off, the batches that are finished meanwhile still keep to the limit.
  qsizetype most = 0;
  for (int second = 0; second < 180; ++second) {
    Run(1);
    // Looked at every second, because a count at the end would miss a limit that was passed in
    // between.
    most = std::max(most, QDir(sandbox.folder() + "/20200").entryList({"ka_batch_*"}).size());
  }
  EXPECT_FALSE(QFile::exists(BatchPath(3)));
  EXPECT_EQ(most, 1001) << "The thousand pending batches and the current one";
}

TEST_F(Delivery, APauseOrAQuitSavesTheOpenBatchForTheNextLaunch) {
  Launch();
  Log("before the pause");
  // Shorter than the half second to the first save, so the file below comes from the pause.
  Run(0.3);
  FrameLoop::Instance().SetPaused(true);
  // The file is written by a worker, so the test must wait for it before it looks.
  WaitForWorkers();
  ASSERT_TRUE(QFile::exists(BatchPath(1)));
  EXPECT_THAT(StoredBatch(1).EventNames(), ElementsAre("before the pause"));

  FrameLoop::Instance().SetPaused(false);
  // The pause did not finish the batch: it is still open, and this event joins the first one in
  // the same file.
  Log("before the quit");
  Run(0.1);
  FrameLoop::Instance().OnQuit();
  WaitForWorkers();
  EXPECT_THAT(StoredBatch(1).EventNames(), ElementsAre("before the pause", "before the quit"));

  Launch();
  Run(8);
  EXPECT_EQ(DeliveredEvents(), (QSet<QString>{"before the pause", "before the quit"}));
}

TEST_F(Delivery, APauseAbortsTheUploadAndKeepsNewEventsForTheResume) {
  // Holds the answers back, so that the upload is still under way when the pause comes.
  platform.http().Hold("");
  Launch();
  Run(4);
  FrameLoop::Instance().SetPaused(true);
  Log("paused");
  Run(1);
  platform.http().Release("");
  Run(4);
  EXPECT_THAT(accepted, IsEmpty());
  // The event logged during the pause stays in memory for now and has no file.
  EXPECT_FALSE(QFile::exists(BatchPath(2)));
  EXPECT_THAT(sandbox.LogLines(Log::Level::kError), IsEmpty());

  FrameLoop::Instance().SetPaused(false);
  Run(10);
  // Batch 1 is sent again after its aborted upload, followed by the batch with the new event.
  EXPECT_EQ(accepted.size(), 2);
  EXPECT_EQ(DeliveredEvents(), QSet<QString>{"paused"});
}

}  // namespace
}  // namespace tavlin::test
