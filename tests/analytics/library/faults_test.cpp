/*
 * Makes the disk, the collector or the stored state fail and checks that stored events still
 * arrive, that failures are reported and that a delivered batch is not sent twice. The fixture's
 * `disk` can fail after a number of steps, refuse batches or keep a file from being deleted, and
 * it notes the events that were stored. A batch that cannot be written is held in memory and sent
 * from there. Tests with several rounds call `Wipe` before each one, and a second `Launch` on the
 * same folder is the next start of the app.
 */
#include <QDir>
#include <QFile>

#include <future>

#include "analytics/library/library_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/tasks.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

struct Faults : AnalyticsLibrary {
  Faults() { sandbox.AllowExceptions(); }

  /// A new installation.
  void Wipe() {
    // Comes before the folder is removed, so that what an earlier round left running does not
    // write into the new one.
    sandbox.ResetGlobals();
    QDir(sandbox.folder()).removeRecursively();
    QDir().mkpath(sandbox.folder());
    platform.http().ClearRequests();
    accepted.clear();
    // Belongs to the folder's content: names left from the round before would be expected as
    // deliveries in this one.
    disk->stored_events.clear();
  }
};

TEST_F(Faults, AKillAtAnyFileStepLosesNoEventThatWasStored) {
  // Each round lets the disk fail one file step later than the last, until a round gets through
  // without a failure.
  for (int steps = 0;; ++steps) {
    SCOPED_TRACE(steps);
    Wipe();
    disk->steps_left = steps;
    // A killed app cannot upload either, so the collector fails together with the disk.
    collector_status = [this] { return disk->failing() ? 0 : 200; };
    Launch();
    for (int event = 0; event < 14 && !disk->failing(); ++event) {
      Log(Format("before {0}", event));
      Run(0.5);
    }
    Run(0.5);
    // Read before `Mend`, which makes the disk work again.
    const bool killed = disk->failing();
    sandbox.ResetGlobals();

    disk->Mend();
    Launch();
    for (int event = 0; event < 8; ++event) {
      Log(Format("after {0}", event));
      Run(0.5);
    }
    Run(20);
    // Holds both ways: what was stored arrives, and no event arrives that the disk has not
    // recorded as stored.
    ASSERT_EQ(DeliveredEvents(), disk->stored_events);
    if (killed) continue;
    // The round without a failure ends the loop. It must come late enough to show that many
    // different file steps were tried.
    EXPECT_GT(steps, 30);
    break;
  }
}

TEST_F(Faults, AFullDiskSendsTheFinishedBatchAtOnceAndSaysSo) {
  Launch();
  Log("stored");
  Run(0.6);
  disk->Fail();
  Log("unstored");
  Run(1.5);
  // The file is now behind the open batch, which also holds "unstored".
  EXPECT_THAT(StoredBatch(1).EventNames(), ElementsAre("stored"));
  EXPECT_TRUE(accepted.empty());

  // Keeps the immediate upload waiting while the disk is mended, the moment when the old file
  // could be sent by mistake.
  platform.http().Hold("");
  Run(5);
  EXPECT_THAT(UploadedIndexes(), ElementsAre(1)) << "The outdated file must not go out meanwhile";
  disk->Mend();
  platform.http().Release("");
  Run(10);

  ASSERT_EQ(accepted.size(), 1);
  // `f=1` marks an upload that was made from memory and not from a file.
  EXPECT_TRUE(accepted[0].url.endsWith("&f=1"));
  const DecodedBatch batch(accepted[0].body);
  EXPECT_THAT(batch.EventNames(), ElementsAre("stored", "unstored"));
  EXPECT_TRUE(batch->device_status()->disk_error_reported());
  EXPECT_TRUE(sandbox.Logged("[Vintor] - SaveCurrentBatchAsync - Cannot write batch"));
}

TEST_F(Faults, AFinishedBatchThatCanBeNeitherWrittenNorSentIsKeptUntilOneWorks) {
  for (const bool disk_first : {false, true}) {
    SCOPED_TRACE(disk_first ? "the disk is mended first" : "the collector is back first");
    Wipe();
    collector_status = [] { return 503; };
    Launch();
    Log("stored");
    Run(0.6);
    disk->Fail();
    Log("unstored");
    Run(2.5);
    ASSERT_THAT(UploadedIndexes(), ElementsAre(1)) << "The immediate upload";

    if (disk_first) disk->Mend();
    Run(30);
    collector_status = [] { return 200; };
    // In the first round the disk still fails, so the batch has to arrive from memory. In the
    // second it has been written by now and goes out from its file.
    Run(disk_first ? 70 : 35);
    std::vector<SentRequest> first;
    // Later batches may have been accepted as well, so just the uploads of batch 1 are picked.
    std::ranges::copy_if(accepted, std::back_inserter(first),
                         [](const SentRequest& upload) { return upload.Param("b") == "1"; });
    ASSERT_EQ(first.size(), 1);
    EXPECT_THAT(DecodedBatch(first[0].body).EventNames(), ElementsAre("stored", "unstored"));
    if (disk_first) {
      EXPECT_FALSE(QFile::exists(BatchPath(1)));
      EXPECT_FALSE(first[0].url.endsWith("&f=1")) << "It went out from its file";
    }
    // After the first round the disk still fails, and the next round needs one that works.
    disk->Mend();
  }
}

// Batches keep being finished while the collector is down and the disk full. Only the first of
// them is sent at once; the others wait for the back-off of the send loop.
TEST_F(Faults, AnOutageHoldsTheBatchesThatCannotBeWritten) {
  std::vector<double> tries;
  collector_status = [&] {
    tries.push_back(Time::RealTime());
    return 503;
  };
  Launch();
  disk->Fail();
  for (int second = 0; second < 40; ++second) {
    Log(Format("event {0}", second));
    Run(1);
  }
  // The immediate upload of the first batch, then the send loop's tries 1, 2, 4, 8 and 16 s apart.
  ASSERT_EQ(tries.size(), 7);
  // Starts at 2, since the gap between the immediate upload and the loop's first try follows no
  // back-off.
  for (size_t at = 2; at < tries.size(); ++at) {
    EXPECT_GT(tries[at] - tries[at - 1], 0.9) << "Upload " << at;
  }

  collector_status = [] { return 200; };
  Run(60);
  QSet<QString> expected;
  for (int second = 0; second < 40; ++second) expected << Format("event {0}", second);
  // Asks for a subset, so events other than the forty do not matter.
  EXPECT_TRUE(DeliveredEvents().contains(expected));
}

// The batches held in memory are pending as much as the files are: one limit counts both, and the
// oldest go first, be they held or on file.
TEST_F(Faults, HeldBatchesAndFilesKeepToOneLimit) {
  // The state spans a thousand batches, 1 to 1000, but ten files are enough: the limit goes by the
  // indexes.
  PlantState(1001, 1);
  for (int index = 1; index <= 10; ++index) PlantBatch(index);
  collector_status = [] { return 503; };
  Launch();
  disk->refuses_batches = true;
  const auto large = [](int batch) { return Format("large {0} ", batch) + QString(3100, 'x'); };
  // Each of these finishes a batch by its size alone, which can be neither written nor sent.
  for (int batch = 0; batch < 5; ++batch) {
    Log(large(batch));
    Run(0.6);
  }
  Run(0.4);
  const auto [current, oldest] = StoredIndexes();
  ASSERT_GT(current, 1003) << "Batches are held";
  // The oldest index follows the current one at a distance of a thousand, so five new batches push
  // out the first files.
  EXPECT_EQ(current - oldest, 1000);
  EXPECT_FALSE(QFile::exists(BatchPath(oldest - 1)));
  EXPECT_TRUE(QFile::exists(BatchPath(oldest)));

  disk->refuses_batches = false;
  collector_status = [] { return 200; };
  Run(60);
  QStringList held;
  for (const SentRequest& upload : accepted) {
    const quint64 index = upload.Param("b").toULongLong();
    EXPECT_GE(index, oldest);
    // The planted files hold no real batch and cannot be decoded. Those made by this launch start
    // at 1001.
    if (index >= 1001) held << DecodedBatch(upload.body).EventNames();
  }
  for (int batch = 0; batch < 5; ++batch) EXPECT_TRUE(held.contains(large(batch))) << batch;
}

TEST_F(Faults, AFolderThatCannotBeMadeStopsNothing) {
  // A plain file has the name of the batch folder, so the folder cannot be created.
  WriteFile(sandbox.folder() + "/20200", "in the way");
  Launch();
  Log("event");
  Run(4);
  EXPECT_TRUE(sandbox.Logged("[Vintor] - cannot create root folder"));
  EXPECT_EQ(DeliveredEvents(), QSet<QString>{"event"});
}

TEST_F(Faults, AFailedWriteOfTheStateIsReported) {
  // A folder in the place of the state file makes the write fail.
  QDir().mkpath(StatePath());
  Launch();
  Run(0.6);
  EXPECT_TRUE(sandbox.Logged("[Vintor] - Preferences - Write failed"));
  EXPECT_TRUE(StoredBatch(1)->device_status()->disk_error_reported());
}

TEST_F(Faults, AnEventAddedDuringAWriteReachesTheFileAtTheNextStep) {
  // Logs during the first write and not during later ones. `exchange` returns true once, and the
  // lambda is mutable so that it can change its own flag.
  disk->while_writing_batch = [this, once = true]() mutable {
    if (std::exchange(once, false)) Log("late");
  };
  Launch();
  // Time for two saves: the first is under way when the event comes, and the second takes it to
  // the file.
  Run(1.1);
  EXPECT_THAT(StoredBatch(1).EventNames(), ElementsAre("late"));
}

TEST_F(Faults, APauseDoesNotStopTheLastWriteOfAFinishedBatch) {
  Launch();
  const QString large = QString(3100, 'x');
  Log(large);
  // Holds the file worker, so that the pause comes between the serialising and the write.
  std::promise<void> opening;
  // The future is shared because a task has to be copyable and a plain future can only be moved.
  RunOnWorker(Worker::kSerial, [gate = opening.get_future().share()] { gate.wait(); });
  // Ticks by hand, since `Run` waits for the file worker, which is held until the promise is set.
  for (int frame = 0; frame < 10; ++frame) {
    sandbox.clock().Advance(0.1);
    FrameLoop::Instance().Tick(0.1);
  }
  ASSERT_FALSE(QFile::exists(BatchPath(1)));
  FrameLoop::Instance().SetPaused(true);
  opening.set_value();
  Run(1);
  EXPECT_THAT(StoredBatch(1).EventNames(), ElementsAre(large));

  FrameLoop::Instance().SetPaused(false);
  Run(10);
  EXPECT_EQ(DeliveredEvents(), QSet<QString>{large});
}

TEST_F(Faults, ADamagedStateNeitherOverwritesNorForgetsABatch) {
  const auto truncate = [this](int size) {
    // The state is 38 bytes: format 2, GUID 16, current index 8, oldest index 8, schema 4. So 10
    // bytes end inside the GUID, 20 inside the current index and 36 inside the schema.
    return [this, size] { QFile::resize(StatePath(), size); };
  };
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"missing", [this] { QFile::remove(StatePath()); }},
      {"empty", truncate(0)},
      {"cut in the GUID", truncate(10)},
      {"cut in the current index", truncate(20)},
      {"cut in the schema", truncate(36)},
      {"unknown format", [this] { WriteFile(StatePath(), QByteArray(38, 3)); }},
      {"stale", [this] { PlantState(2, 2); }},
      {"oldest above current", [this] { PlantState(6, 900); }},
      {"unknown schema", [this] { PlantState(6, 3, 7); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    Wipe();
    PlantState(6, 3, 20100);
    PlantBatch(3, "20100");
    PlantBatch(5);
    // Comes after the planting, so that the sound state is replaced and the files stay.
    damage();
    Launch();
    Run(15);
    // Batch 6 is new and 5 and 3 are the files, in spite of the gap at 4. A launch that believed
    // the stale state would have started at 2, below existing files.
    EXPECT_THAT(UploadedIndexes(), ElementsAre(6, 5, 3));
  }
}

// The launch after the upload must not take the file for a pending batch, be it the only one or
// above older ones that are still to go.
TEST_F(Faults, ADeliveredBatchWhoseFileCouldNotBeDeletedIsNotSentAgain) {
  // A current index of 0 plants no state. In the second case batch 4 goes out at the first launch
  // but its file stays; the next launch sends its own batch 5, then 3, 2 and 1, and not 4 again.
  const struct {
    quint64 current, oldest, undeletable;
    std::vector<quint64> uploads;
  } kCases[] = {{0, 0, 1, {1, 2}}, {4, 1, 4, {4, 5, 3, 2, 1}}};
  for (const auto& [current, oldest, undeletable, uploads] : kCases) {
    SCOPED_TRACE(undeletable);
    Wipe();
    if (current > 0) PlantState(current, oldest);
    for (quint64 index = oldest; index > 0 && index < current; ++index) PlantBatch(index);
    disk->undeletable = BatchPath(undeletable);
    Launch();
    while (UploadedIndexes().empty()) Run(0.1);
    // One more step after the upload, and still nothing but this batch has gone out.
    Run(0.1);
    ASSERT_THAT(UploadedIndexes(), ElementsAre(undeletable));

    Launch();
    Run(15);
    EXPECT_EQ(UploadedIndexes(), uploads);
    EXPECT_EQ(QDir(sandbox.folder() + "/20200").entryList(QDir::Files), QStringList());
  }
}

// Delivered and deleted at last, also when the state that said so is lost afterwards.
TEST_F(Faults, ADeliveredFileBelowTheOldestBatchIsDeletedAtTheNextLaunch) {
  // The oldest pending batch is 3, so the files 1 and 2 count as delivered and should be deleted,
  // not sent.
  PlantState(4, 3);
  for (const quint64 index : {1, 2, 3}) PlantBatch(index);
  disk->undeletable = BatchPath(1);
  Launch();
  Run(10);
  EXPECT_THAT(UploadedIndexes(), ElementsAre(4, 3));
  EXPECT_FALSE(QFile::exists(BatchPath(2)));

  disk->undeletable.clear();
  // Without the state nothing says any more that batch 1 was below the oldest.
  QFile::remove(StatePath());
  Launch();
  Run(10);
  EXPECT_THAT(UploadedIndexes(), ElementsAre(4, 3, 1)) << "The new state's first batch";
  // The index 1 alone does not tell the planted file from the new batch of the same number, so the
  // bodies are counted.
  const auto planted = std::ranges::count_if(platform.http().Requests(), [](const auto& upload) {
    return upload.body == "\x1F\x8B planted";
  });
  EXPECT_EQ(planted, 1) << "Only batch 3 of the planted files went out";
  EXPECT_EQ(QDir(sandbox.folder() + "/20200").entryList(QDir::Files), QStringList());
}

TEST_F(Faults, AnAbsurdIndexDoesNotStallTheTrim) {
  // Going through the indexes from 0 one by one would not end in any useful time.
  PlantState(1ULL << 62, 0);
  Launch();
  Run(4);
  EXPECT_THAT(UploadedIndexes(), ElementsAre(1ULL << 62));
}

TEST_F(Faults, AFirstFormatStateIsUpgradedAndItsGuidNamesADeviceWithoutAnId) {
  // The GUID, then current 5 and oldest 3. The first three groups of the GUID are stored with
  // their bytes reversed, so 33221100 is read as 00112233.
  const QByteArray values = "33221100554477668899aabbccddeeff05000000000000000300000000000000";
  WriteFile(StatePath(), QByteArray::fromHex("0100" + values));
  platform.device().identifier = "cd9e459ea708a948d5c2f5a6ca8838cf";
  Launch();
  Run(0.6);
  // The second format adds the schema: 10270000 is 10000.
  EXPECT_EQ(ReadFile(StatePath()).toHex(), "0200" + values + "10270000");
  EXPECT_EQ(StoredBatch(5)->device_pseudo_id()->str(), "FB-00112233445566778899aabbccddeeff");
}

}  // namespace
}  // namespace tavlin::test
