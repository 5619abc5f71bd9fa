#include "foundation/time/date_time_utils.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"

namespace tavlin::DateTimeUtils {
namespace {

constexpr qint64 kSecond = 1000;

QDateTime AfterEpoch(qint64 count, qint64 unit) {
  if (count < kMinUnixMillis / unit || count > kMaxUnixMillis / unit) {
    throw Error(Format("The Unix time {0} is out of range", count));
  }
  return UTC_EPOCH.addMSecs(count * unit);
}

}  // namespace

QDateTime DateTimeUtcFromUnixUtcTime(qint64 seconds) { return AfterEpoch(seconds, kSecond); }
QDateTime DateTimeUtcFromUnixUtcTimeMillis(qint64 milliseconds) {
  return AfterEpoch(milliseconds, 1);
}

qint64 UnixUtcTimeFromDateTimeUtc(const QDateTime& date) {
  return UnixUtcTimeMillisFromDateTimeUtc(date) / kSecond;
}

qint64 UnixUtcTimeMillisFromDateTimeUtc(const QDateTime& date) {
  return UTC_EPOCH.msecsTo(QDateTime(date.date(), date.time(), Qt::UTC));
}

qint64 UnixTimeFromUtcNow() { return UnixTimeMillisFromUtcNow() / kSecond; }
qint64 UnixTimeMillisFromUtcNow() { return Time::UnixMilliseconds(); }
double UnixTimeFromUtcNowSeconds() {
  return static_cast<double>(UnixTimeMillisFromUtcNow()) / kSecond;
}

}  // namespace tavlin::DateTimeUtils
