/*
 * Uploads batches to the collector and keeps in memory those whose immediate upload failed.
 * `SendBatchAsync` does one step, a held batch before any file, and its result tells the caller
 * how soon to come back. Every upload goes through `Send`, which drops the batch once delivered.
 * `failures_` ties the parts together: uploads raise or reset it, `Pace` compares it, and
 * `SendAtOnce` does not try while it is above zero. Work on files is handed to the file worker.
 */
#include "analytics/library/delivery/batch_uploader.h"

#include <limits>

#include "analytics/library/runtime/log_helper.h"
#include "analytics/library/runtime/pending.h"
#include "analytics/library/runtime/time_helper.h"
#include "analytics/library/versions.h"
#include "engine/core/random.h"
#include "engine/core/wiring.h"
#include "platform/http/http_client.h"
#include "platform/system/device.h"

namespace tavlin::analytics {
namespace {

using TaskHelper::TaskRhythmTarget;

constexpr double kTimeoutSeconds = 30;
constexpr int kRequestTimeout = 408;
constexpr int kGatewayTimeout = 504;

}  // namespace

BatchUploader::BatchUploader(Collector collector, const FileHelper& files, Preferences& preferences)
    : collector_(std::move(collector)),
      hash_(Random::Range(0, std::numeric_limits<int>::max())),
      preferences_(preferences),
      backlog_(files, preferences) {}

Routine BatchUploader::SendBatchAsync(quint64 end, std::stop_token stop, TaskRhythmTarget& result) {
  if (!Wiring::Get<IDevice>().IsInternetReachable()) {
    result = TaskRhythmTarget::NotApplicable;
    co_return;
  }

  if (!held_.empty()) {
    // The newest goes first: of 3 and 8, it is 8. This is a copy because the entry may leave
    // `held_` while the upload is awaited.
    const HeldBatch held = held_.rbegin()->second;
    const int failures = failures_;
    co_await Send(held.bytes, held.file, /*isImmediate=*/true, stop);
    result = Pace(failures, stop);
    co_return;
  }

  auto search = OnFileWorker([this, end, stop] { return backlog_.GetFilePathToSend(end, stop); });
  const std::optional<BatchFile> file = co_await search;
  if (!file || stop.stop_requested()) {
    result = TaskRhythmTarget::CruisingSpeed;
    co_return;
  }

  using Status = Backlog::Content::Status;
  auto reading = OnFileWorker([this, file] { return backlog_.Read(*file); });
  const Backlog::Content content = co_await reading;
  // Neither outcome touches `failures_`, which counts only uploads.
  if (content.status != Status::kRead) {
    result = content.status == Status::kUnreadable ? TaskRhythmTarget::CruisingSpeed
                                                   : TaskRhythmTarget::Error;
    co_return;
  }

  const int failures = failures_;
  co_await Send(content.bytes, *file, /*isImmediate=*/false, stop);
  result = Pace(failures, stop);
}

// The order of the checks matters: a stopped upload counts no failure, and a new failure outweighs
// waiting batches. From 2 failures to 3 means `Backoff`; a success resets the count to 0, so the
// pace is `Fast` if the oldest index is 4 and the current one 6.
TaskRhythmTarget BatchUploader::Pace(int failuresBefore, const std::stop_token& stop) const {
  if (stop.stop_requested()) return TaskRhythmTarget::CruisingSpeed;
  if (failures_ > failuresBefore) return TaskRhythmTarget::Backoff;
  const bool pending =
      !held_.empty() || preferences_.OldestBatchIndex() != preferences_.CurrentBatchIndex();
  return pending ? TaskRhythmTarget::Fast : TaskRhythmTarget::CruisingSpeed;
}

Routine BatchUploader::Send(QByteArray bytes, BatchFile file, bool isImmediate,
                            std::stop_token stop) {
  // Empty bytes leave nothing to upload, so the batch is dropped as if delivered.
  bool delivered = bytes.isEmpty();
  if (!delivered) co_await UploadPost(BuildRequest(bytes, file, isImmediate), stop, delivered);
  if (!delivered) {
    // This includes an upload cut short by a stop. A batch that came from a file needs no holding,
    // as its file is still there.
    if (isImmediate) Hold(file, bytes);
    co_return;
  }
  // Released before the deletion is awaited, so that the saver, if it is just writing this held
  // batch, finds it gone and drops the file.
  if (isImmediate) Release(file.index);
  co_await DropDelivered(std::move(file));
}

Routine BatchUploader::DropDelivered(BatchFile file) {
  auto deletion = OnFileWorker([this, file = std::move(file)] { backlog_.Drop(file); });
  co_await deletion;
}

Routine BatchUploader::SendAtOnce(QByteArray bytes, BatchFile file, std::stop_token stop) {
  // During an outage the batch waits in `held_` for the paced steps of `SendBatchAsync`.
  if (failures_ > 0) {
    Hold(file, bytes);
    co_return;
  }
  co_await Send(std::move(bytes), std::move(file), /*isImmediate=*/true, std::move(stop));
}

void BatchUploader::DeleteDelivered() {
  RunOnWorker(Worker::kSerial, [this] { backlog_.DeleteDelivered(); });
}

void BatchUploader::TrimBacklog() {
  DropHeldBeyondLimit();
  RunOnWorker(Worker::kSerial, [this] { backlog_.Trim(preferences_.CurrentBatchIndex(), {}); });
}

void BatchUploader::Hold(const BatchFile& file, const QByteArray& bytes) {
  // A retry that fails again replaces its own entry.
  held_.insert_or_assign(file.index, HeldBatch{file, bytes});
  DropHeldBeyondLimit();
}

// A held batch counts as pending as much as a file does, so the limit goes by the indexes of both.
void BatchUploader::DropHeldBeyondLimit() {
  const quint64 first_kept = Backlog::FirstKept(preferences_.CurrentBatchIndex());
  std::erase_if(held_, [&](const auto& held) { return held.first < first_kept; });
}

// `delivered` must be false on entry, because a stop returns without setting it.
Routine BatchUploader::UploadPost(HttpRequest request, std::stop_token stop, bool& delivered) {
  if (stop.stop_requested()) co_return;
  try {
    IHttpClient& http = Wiring::Get<IHttpClient>();
    const Completion<HttpResponse> answer;
    const HttpTransferId transfer = http.Send(std::move(request), answer);
    Wait ending = Until([&] { return answer.await_ready() || stop.stop_requested(); });
    co_await ending;
    // The answer is tested, not the stop, so one that arrived together with the stop still counts.
    if (!answer.await_ready()) {
      http.Abort(transfer);
      co_return;
    }
    const HttpResponse response = co_await answer;
    delivered = response.IsSuccess();
    if (delivered) {
      NoteSuccess();
    } else {
      NoteFailure(response);
    }
  } catch (const std::exception& exception) {
    NoteFailure(Format("[Vintor] - Upload - Failed with exception {0}", exception.what()));
  }
}

HttpRequest BatchUploader::BuildRequest(const QByteArray& bytes, const BatchFile& file,
                                        bool isImmediate) const {
  // Batch 12 with hash 345 goes to `/v1/event?b=12&h=345`, with `&f=1` added if immediate.
  return {.url = collector_.base_url + "/v1/event" + Format("?b={0}&h={1}", file.index, hash_) +
                 (isImmediate ? "&f=1" : ""),
          .method = HttpMethod::kPost,
          .headers = {{"Content-Type", "application/octet-stream"},
                      {"Api-Key", collector_.api_key},
                      {"App-Version", collector_.application_version},
                      {"Schema-Version", SchemaVersionText(file.schema)},
                      {"vintor-version", PackageVersion::Version},
                      {"Ts", ToText(TimeHelper::GetTs())}},
          .body = bytes,
          .timeout = kTimeoutSeconds};
}

// An outage is told once, by the first failure that says something: timeouts alone do not.
void BatchUploader::NoteFailure(const HttpResponse& response) {
  // After three timeouts and then a status 500, `failures_` is 4 and one warning is logged.
  if (response.status == kRequestTimeout || response.status == kGatewayTimeout) {
    ++failures_;
    return;
  }
  NoteFailure(
      Format("[Vintor] - Upload failed {0} {1}", response.status, response.error).trimmed());
}

void BatchUploader::NoteFailure(const QString& line) {
  ++failures_;
  if (std::exchange(outageTold_, true)) return;
  LogHelper::LogWarning(line + "; trying again ever more rarely until the collector takes batches");
}

void BatchUploader::NoteSuccess() {
  // The count in this line includes the silent timeouts, so it must be logged before the reset.
  if (std::exchange(outageTold_, false)) {
    LogHelper::Log(Format(
        "[Vintor] - Upload - The collector takes batches again after {0} failures", failures_));
  }
  failures_ = 0;
}

}  // namespace tavlin::analytics
