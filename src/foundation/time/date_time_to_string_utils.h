#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

/// Remaining times and durations in the player's language. A date stands for the time until it.
namespace tavlin::DateTimeToStringUtils {

/// A countdown in its two or three largest units, such as "2 d 04 h ". Every part but the seconds
/// ends with a blank. A time never breaks across lines: only a blank at its end is a plain one.
QString DescTimer(std::chrono::milliseconds span);
QString DescTimer(qint64 seconds);
QString DescTimer(const QDateTime& date);

/// Each of the days, hours, minutes and seconds that is above 0, with a blank after it.
QString DescDuration(qint64 seconds);

/// Days and hours, or else hours and minutes.
QString DescDurationTwoDigit(std::chrono::milliseconds span);
QString DescDurationTwoDigit(const QDateTime& date);

/// The same, but minutes and seconds below an hour.
QString DescDurationMinimalDigit(std::chrono::milliseconds span);

/// A length in words for a sentence: days where it is within an hour of whole days, or else
/// hours, such as "3 days".
QString DescLength(std::chrono::milliseconds span);

/// The weekday and time of that instant in the device's time zone.
QString DescDay(qint64 unixMilliseconds);

}  // namespace tavlin::DateTimeToStringUtils
