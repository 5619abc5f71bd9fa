/*
 * Runs the analytics library against a fake platform, a disk that can be made to fail and a
 * collector whose answers the test chooses. Launch wires these in and builds the logger. Batches
 * then pass through FailingDisk into the sandbox folder, and uploads reach the handler set in the
 * constructor. Both ends are read with DecodedBatch, so stored and delivered events can be
 * compared by name. The Plant methods write straight to the folder, past FailingDisk.
 */
#include "analytics/library/library_fixture.h"

#include <zlib.h>

#include <QDataStream>
#include <QDir>
#include <QFile>

#include "analytics/library/event_logger_builder.h"
#include "engine/core/wiring.h"
#include "platform/system/device_capacity.h"
#include "platform/system/device_identifiers.h"

namespace tavlin::test {
namespace {

/// Has no advertising id, and answers every look-up twice.
struct FakeIdentifiers final : IDeviceIdentifiers {
  std::optional<QString> GetAndroidId() override { return "android-id"; }
  void LookUp(Kind kind, OnSuccess on_success, OnFailure on_failure) override {
    // For kGaid the failure comes first and a success follows, so a caller that does not settle on
    // the first answer would end up with "second".
    kind == Kind::kGaid ? on_failure("Opted out") : on_success("first");
    on_success("second");
  }
};

struct UnmeasurableCapacity final : IDeviceCapacity {
  // No folder has a negative number of free bytes, so the library has to cope without a usable
  // figure.
  qint64 AvailableBytesInDataFolder() const override { return -1; }
  qint64 MemoryMegabytes() const override { return 2048; }
};

}  // namespace

// The output is limited to 1 << 22 bytes, 4 MiB. A batch that unzips to more does not reach
// Z_STREAM_END and is refused like a damaged one.
DecodedBatch::DecodedBatch(const QByteArray& gzipped) : bytes_(1 << 22, Qt::Uninitialized) {
  QByteArray input = gzipped;
  z_stream stream{.next_in = reinterpret_cast<Bytef*>(input.data()),
                  .avail_in = static_cast<uInt>(input.size()),
                  .next_out = reinterpret_cast<Bytef*>(bytes_.data()),
                  .avail_out = static_cast<uInt>(bytes_.size())};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
  // format.
  inflateInit2(&stream, MAX_WBITS + 16);
  const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
  inflateEnd(&stream);
  // Drops the uninitialized rest of the buffer, so that the verifier sees only the bytes that were
  // unzipped.
  bytes_.truncate(stream.total_out);
  flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size());
  if (!whole || !Kestra::Analytics::Data::VerifyBatchBuffer(verifier)) throw Error("Not a batch");
}

QStringList DecodedBatch::EventNames() const {
  QStringList names;
  if (const auto* events = (*this)->custom_events()) {
    for (const auto* event : *events) names << event->name()->c_str();
  }
  return names;
}

void FailingDisk::TakeStep() {
  // Checked before counting down: with steps_left at 1 this step succeeds and leaves 0, and the
  // next one throws.
  if (failing()) throw Error("No space left on device");
  --steps_left;
}

void FailingDisk::CreateFolder(const QString& path) {
  // An existing folder costs no step, and succeeds even while the disk is failing.
  if (QDir(path).exists()) return;
  TakeStep();
  FileSystem::CreateFolder(path);
}

void FailingDisk::Write(const QString& path, const QByteArray& bytes) {
  // The bytes go out before TakeStep throws, so a failing write leaves a torn file behind: 50 of
  // 101 bytes.
  FileSystem::Write(path, failing() ? bytes.left(bytes.size() / 2) : bytes);
  TakeStep();
}

void FailingDisk::Rename(const QString& from, const QString& to) {
  const bool is_batch = to.endsWith(".bin");
  // The hook runs before the checks below, so a hook that calls Fail() makes this very rename
  // fail.
  if (is_batch && while_writing_batch) while_writing_batch();
  if (is_batch && refuses_batches) throw Error("No space left on device");
  TakeStep();
  FileSystem::Rename(from, to);
  if (!is_batch) return;
  // Read back from the final file, so an event counts as stored only once its batch is in place
  // and can be decoded.
  for (const QString& name : DecodedBatch(Read(to)).EventNames()) stored_events << name;
}

void FailingDisk::Remove(const QString& path) {
  if (path == undeletable) throw Error("Permission denied");
  TakeStep();
  FileSystem::Remove(path);
}

AnalyticsLibrary::AnalyticsLibrary() {
  platform.http().Handle("/v1/event", [this](const SentRequest& request) {
    const int status = collector_status();
    if (status == 200) accepted.push_back(request);
    // Status 0 becomes a failed request without a reply; other values go back as a reply with an
    // empty body.
    return status == 0 ? HttpFailure() : HttpReply({}, status);
  });
}

void AnalyticsLibrary::Launch(const QString& userId, const QString& adid) {
  platform.Relaunch();
  // The same disk serves each launch, so its remaining steps and stored_events carry over.
  Wiring::Provide<analytics::FileSystem>(disk);
  Wiring::ProvideDefault<IDeviceIdentifiers, FakeIdentifiers>();
  Wiring::ProvideDefault<IDeviceCapacity, UnmeasurableCapacity>();
  Wiring::ProvideDefault<analytics::Deployment, analytics::Deployment>(
      "example.app", "https://collector.example", "https://development.example");
  logger = analytics::EventLoggerBuilder::Build("key", true, userId, adid).get();
}

// The index is padded to eight digits: 42 becomes ka_batch_00000042.bin.
QString AnalyticsLibrary::BatchPath(quint64 index, const QString& folder) const {
  return QString("%1/%2/ka_batch_%3.bin")
      .arg(sandbox.folder(), folder)
      .arg(index, 8, 10, QChar('0'));
}

void AnalyticsLibrary::PlantBatch(quint64 index, const QString& folder) const {
  QDir(sandbox.folder()).mkpath(folder);
  WriteFile(BatchPath(index, folder), "\x1F\x8B planted");
}

void AnalyticsLibrary::PlantState(quint64 current, quint64 oldest, quint32 schema) const {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setByteOrder(QDataStream::LittleEndian);
  // StoredIndexes reads these fields back in the same order, widths and byte order, and stops
  // before the schema. Change both together.
  stream << quint16{2} << QUuid::createUuid() << current << oldest << schema;
  WriteFile(StatePath(), bytes);
}

std::pair<quint64, quint64> AnalyticsLibrary::StoredIndexes() const {
  QDataStream stream(ReadFile(StatePath()));
  stream.setByteOrder(QDataStream::LittleEndian);
  quint16 format = 0;
  QUuid guid;
  std::pair<quint64, quint64> indexes;
  stream >> format >> guid >> indexes.first >> indexes.second;
  return indexes;
}

std::vector<quint64> AnalyticsLibrary::UploadedIndexes() {
  std::vector<quint64> indexes;
  for (const auto& request : platform.http().Requests()) {
    indexes.push_back(request.Param("b").toULongLong());
  }
  return indexes;
}

// A set hides repeats; to find an event that was delivered twice, go through accepted.
QSet<QString> AnalyticsLibrary::DeliveredEvents() const {
  QSet<QString> names;
  for (const auto& request : accepted) {
    for (const QString& name : DecodedBatch(request.body).EventNames()) names << name;
  }
  return names;
}

QByteArray AnalyticsLibrary::ReadFile(const QString& path) {
  return analytics::FileSystem().Read(path);
}

void AnalyticsLibrary::WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failed assertion only leaves this function; the calling test goes on without the file.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace tavlin::test
