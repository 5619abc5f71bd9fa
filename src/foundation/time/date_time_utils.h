#pragma once

#include <QDateTime>

/// Between dates and Unix times, as the game server sends them.
namespace tavlin::DateTimeUtils {

inline const QDateTime UTC_EPOCH = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

/// The first and the last millisecond of the years 1 to 9999.
inline constexpr qint64 kMinUnixMillis = -62'135'596'800'000;
inline constexpr qint64 kMaxUnixMillis = 253'402'300'799'999;

/// Both throw for a time outside those years.
QDateTime DateTimeUtcFromUnixUtcTime(qint64 seconds);
QDateTime DateTimeUtcFromUnixUtcTimeMillis(qint64 milliseconds);

/// Both read the date's clock value as UTC, and cut a fraction toward zero.
qint64 UnixUtcTimeFromDateTimeUtc(const QDateTime& date);
qint64 UnixUtcTimeMillisFromDateTimeUtc(const QDateTime& date);

/// The device's own clock, not the server's.
qint64 UnixTimeFromUtcNow();
qint64 UnixTimeMillisFromUtcNow();
double UnixTimeFromUtcNowSeconds();

}  // namespace tavlin::DateTimeUtils
