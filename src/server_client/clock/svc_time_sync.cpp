/*
 * Measures how far the device clock is from the server's and applies that difference to the
 * current time. Init and a return from the background both go through Restart, which replaces the
 * running Sync coroutine. Sync sends requests until TryHandleServerResponse accepts one or the
 * attempts run out, and `status_` records the stage. UtcNow reads only `diff_`, so it can be
 * called at any stage.
 */
#include "server_client/clock/svc_time_sync.h"

#include "engine/core/clock.h"
#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "platform/http/http_client.h"

namespace tavlin {
namespace {

constexpr auto ParamKey = "t";
constexpr auto ParamVersion = "version";

/// Some three thousand years: with a larger difference, dates would no longer be valid.
constexpr qint64 kMaxDiffMilliseconds = 100'000'000'000'000;

struct TimeAndDiff {
  qint64 time;
  qint64 diff;
};

// Surrounding white space is accepted. Empty text, other characters and values beyond 64 bits
// leave `ok` false and end in an `Error`.
qint64 ParseMilliseconds(QStringView text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  if (!ok) throw Error("not a number");
  return value;
}

/// Reads "<server time>,<difference>". Throws `Error`.
TimeAndDiff GetTimeAndDiff(QStringView text) {
  const qsizetype comma = text.indexOf(',');
  if (comma < 0) throw Error("no comma");

  const qint64 time = ParseMilliseconds(text.first(comma));
  // Everything after the first comma is one number: "1700,-250" gives 1700 and -250, while "1,2,3"
  // throws because "2,3" does not parse.
  const qint64 diff = ParseMilliseconds(text.sliced(comma + 1));
  if (diff < -kMaxDiffMilliseconds || diff > kMaxDiffMilliseconds) {
    throw Error("difference out of range");
  }
  return {time, diff};
}

}  // namespace

void SvcTimeSync::Init(const QString& url, double tolerance, double pauseDuration,
                       int attemptsBeforePause, int attemptsBeforeFail) {
  url_ = url;
  tolerenceDelay_ = tolerance;
  pauseDuration_ = pauseDuration;
  maxSyncRequestCountBeforePause_ = attemptsBeforePause;
  maxSyncRequestCountBeforeFail_ = attemptsBeforeFail;

  if (url.isEmpty()) {
    LogWarning("<color=green>TimeSync</color> : url empty. Init failed");
    status_ = SyncStatus::NONE;
    return;
  }
  // READY is set before any answer has arrived, so this status alone does not show that a
  // difference has been measured.
  status_ = SyncStatus::READY;
  Restart();
}

// `diff_` starts at zero and changes only when an answer is accepted. Until then this is plain
// device time, and after a later failure the previous difference stays in use.
QDateTime SvcTimeSync::UtcNow() const { return Time::UtcNow().addMSecs(diff_.count()); }

void SvcTimeSync::OnApplicationPause(bool isPaused) {
  if (!isPaused) Restart();
}

void SvcTimeSync::Restart() {
  // The old run is stopped before the new one starts, so that two runs don't write `status_` and
  // `diff_` in turn. The counters are locals of Sync, so a restart also begins with a full set of
  // attempts.
  sync_.Stop();
  sync_ = StartRoutine(this, Sync());
}

Routine SvcTimeSync::Sync() {
  if (status_ == SyncStatus::NONE) {
    LogWarning("<color=green>TimeSync</color>: Not ready");
    co_return;
  }

  status_ = SyncStatus::PENDING;
  int failures = 0;
  // Pauses don't reset `attempt`, so this limit covers the whole run. With a limit of zero or less
  // no request is sent and the status becomes FAILED.
  for (int attempt = 0; attempt < maxSyncRequestCountBeforeFail_; ++attempt) {
    const double sentAt = Time::RealTime();
    const QString url = Format("{0}?{1}={2}&{3}={4}", url_, ParamKey, Time::UnixMilliseconds(),
                               ParamVersion, ConfigManager::BUNDLE_VERSION());
    // A local of the coroutine lives in its frame, so `answer` still exists while the coroutine is
    // suspended waiting for it.
    Completion<HttpResponse> answer;
    Wiring::Get<IHttpClient>().Send({.url = url}, answer);
    const HttpResponse response = co_await answer;

    const double half = (Time::RealTime() - sentAt) / 2;
    // Both values are in seconds. With a tolerance of 1, a round trip of 3 gives 1.5 and the
    // answer is dropped unread, counting as a failure even if the request succeeded.
    if (half > tolerenceDelay_) {
      LogWarning("<color=green>TimeSync</color>: Too long before server response: {0}", half);
    } else if (TryHandleServerResponse(url, response, half)) {
      status_ = SyncStatus::READY;
      co_return;
    }

    // The increment comes before the comparison: with a limit of 2, the third failure in a row
    // causes the pause, and counting then starts again from zero.
    if (++failures > maxSyncRequestCountBeforePause_) {
      status_ = SyncStatus::PAUSE;
      failures = 0;
      co_await Seconds(pauseDuration_);
      status_ = SyncStatus::PENDING;
    }
  }
  LogError("<color=green>TimeSync</color>: All init attempts failed");
  status_ = SyncStatus::FAILED;
}

bool SvcTimeSync::TryHandleServerResponse(const QString& url, const HttpResponse& response,
                                          double halfRoundTrip) {
  const QString text = response.Text();
  if (!response.IsSuccess() || text.isEmpty()) {
    const QString error = response.error.isEmpty() ? ToText(response.status) : response.error;
    LogError("<color=green>TimeSync</color>: error, cannot sync ({2}): err={0} resp={1}", error,
             text, url);
    return false;
  }

  try {
    const auto [time, diff] = GetTimeAndDiff(text);
    // The server compared the clocks when the request arrived, half a round trip after it left.
    diff_ = std::chrono::milliseconds(diff - qRound64(halfRoundTrip * 1000));
    LogInfo("<color=green>TimeSync</color>: got sync: server [time={0} diff={1}] - new diff={2}",
            time, diff, diff_.count());
    return true;
  } catch (const Error& error) {
    // The exception is turned into a failed attempt here, so a malformed answer leads to another
    // try instead of ending Sync. `diff_` is untouched, as parsing throws before the assignment.
    LogError("<color=green>TimeSync</color>: parsing response: {0}", error.message());
    return false;
  }
}

}  // namespace tavlin
