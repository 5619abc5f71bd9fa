#pragma once

#include <batch_generated.h>
#include <gmock/gmock.h>

#include <QSet>

#include <atomic>

#include "analytics/library/i_event_logger.h"
#include "analytics/library/storage/file_system.h"
#include "support/fake_platform.h"

namespace tavlin::test {

/// A batch file or an upload's body, unzipped and verified.
class DecodedBatch {
 public:
  explicit DecodedBatch(const QByteArray& gzipped);

  const Kestra::Analytics::Data::Batch* operator->() const {
    return Kestra::Analytics::Data::GetBatch(bytes_.constData());
  }
  QStringList EventNames() const;

 private:
  QByteArray bytes_;
};

/// The real disk, until it has taken `steps_left` changes. From then on every change fails, and a
/// write breaks off half way.
struct FailingDisk final : analytics::FileSystem {
  void CreateFolder(const QString& path) override;
  void Write(const QString& path, const QByteArray& bytes) override;
  void Rename(const QString& from, const QString& to) override;
  void Remove(const QString& path) override;

  void Fail() { steps_left = 0; }
  void Mend() { steps_left = std::numeric_limits<int>::max(); }
  bool failing() const { return steps_left <= 0; }

  std::atomic<int> steps_left = std::numeric_limits<int>::max();
  /// The custom events that have been in a batch file.
  QSet<QString> stored_events;
  /// A file that cannot be deleted, whatever the other steps do.
  QString undeletable;
  /// Runs on the worker, after a batch's bytes are written and before they replace its file.
  std::function<void()> while_writing_batch;
  /// Takes no batch file, while the state and every deletion still go through.
  std::atomic<bool> refuses_batches = false;

 private:
  void TakeStep();
};

/// The library on a fake platform, with a collector that answers `collector_status`.
class AnalyticsLibrary : public testing::Test {
 protected:
  AnalyticsLibrary();
  ~AnalyticsLibrary() override { sandbox.ResetGlobals(); }

  /// Ends the running logger, if there is one, and builds another.
  void Launch(const QString& userId = {}, const QString& adid = {});
  /// A save step that writes takes 0.6 s of these frames: its delay, and one for the worker.
  void Run(double seconds) { sandbox.Advance(seconds, 0.1); }
  void Log(const QString& name) { logger->CustomEvent(name, true, nullptr); }

  QString StatePath() const { return sandbox.folder() + "/ka_prefs.dat"; }
  QString BatchPath(quint64 index, const QString& folder = "20200") const;
  DecodedBatch StoredBatch(quint64 index) const { return DecodedBatch(ReadFile(BatchPath(index))); }
  /// Leaves a file that passes for a batch, as an earlier launch would have.
  void PlantBatch(quint64 index, const QString& folder = "20200") const;
  void PlantState(quint64 current, quint64 oldest, quint32 schema = 20200) const;
  /// The current and the oldest batch index, as the state file has them.
  std::pair<quint64, quint64> StoredIndexes() const;

  /// The "b" of each upload, accepted or not.
  std::vector<quint64> UploadedIndexes();
  QSet<QString> DeliveredEvents() const;

  static QByteArray ReadFile(const QString& path);
  static void WriteFile(const QString& path, const QByteArray& bytes);

  Sandbox sandbox;
  FakePlatform platform{sandbox};
  std::shared_ptr<FailingDisk> disk = std::make_shared<FailingDisk>();
  analytics::IEventLogger* logger = nullptr;
  std::function<int()> collector_status = [] { return 200; };
  std::vector<SentRequest> accepted;
};

}  // namespace tavlin::test
