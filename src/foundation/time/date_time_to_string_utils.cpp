#include "foundation/time/date_time_to_string_utils.h"

#include <QRegularExpression>

#include "engine/core/clock.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/localization/localization.h"
#include "foundation/time/date_time_utils.h"

namespace tavlin::DateTimeToStringUtils {
namespace {

using namespace std::chrono_literals;
using std::chrono::days, std::chrono::hours, std::chrono::minutes, std::chrono::weeks;
using Span = std::chrono::milliseconds;

/// Takes the whole units off a span and returns how many they were.
template <typename Unit>
qint64 Take(Span& span) {
  const auto whole = std::chrono::duration_cast<Unit>(span);
  span -= whole;
  return whole.count();
}

struct Components {
  explicit Components(Span span)
      : day(Take<days>(span)),
        hour(Take<hours>(span)),
        minute(Take<minutes>(span)),
        second(Take<std::chrono::seconds>(span)) {}

  qint64 day, hour, minute, second;
};

Span FromSeconds(qint64 seconds) {
  constexpr qint64 kLongest = Span::max() / 1s;
  return std::chrono::seconds(std::clamp(seconds, -kLongest, kLongest));
}

Span Until(const QDateTime& date) { return Span(Time::UtcNow().msecsTo(date)); }

QString TwoDigits(qint64 number) {
  return (number < 0 ? "-" : "") + QString::number(std::abs(number)).rightJustified(2, '0');
}

QString Amount(const QString& unit, const auto& amount) {
  return LocaleUtils::Get("Txt.Home.Actu." + unit, amount);
}

/// A time stays on one line: its blanks are no-break ones, but for one that ends it, after which a
/// sentence may go on.
QString OnOneLine(QString text) {
  const bool ends_with_blank = text.endsWith(' ');
  if (ends_with_blank) text.chop(1);
  text.replace(' ', QChar::Nbsp);
  return ends_with_blank ? text + ' ' : text;
}

QString Limit(const QString& first_unit, qint64 first, const QString& second_unit, qint64 second) {
  const QString prefix = "Txt.Duration.Play.Limit.";
  // A line may break after a full stop, and the word joiner keeps it from doing so in "01h.59m.".
  return OnOneLine(Format("{0}.\u2060{1}.", LocaleUtils::Get(prefix + first_unit, TwoDigits(first)),
                          LocaleUtils::Get(prefix + second_unit, TwoDigits(second))));
}

}  // namespace

QString DescTimer(Span span) {
  if (span <= 1s) return OnOneLine(Amount("Second", 0));
  const bool shows_minutes = span < days(1);
  const bool shows_seconds = span < 1h;

  QString text;
  if (span > weeks(1)) text += Amount("Week", Take<weeks>(span)) + ' ';
  if (span >= days(1)) text += Amount("Day", Take<days>(span)) + ' ';
  if (span >= 1h) text += Amount("Hour", TwoDigits(Take<hours>(span))) + ' ';
  if (shows_minutes && span >= 1min) text += Amount("Minute", TwoDigits(Take<minutes>(span))) + ' ';
  if (shows_seconds && span > 1s) text += Amount("Second", span / 1s);
  return OnOneLine(text);
}

QString DescTimer(qint64 seconds) { return DescTimer(FromSeconds(seconds)); }
QString DescTimer(const QDateTime& date) { return DescTimer(Until(date)); }

QString DescDuration(qint64 seconds) {
  const auto [day, hour, minute, second] = Components(FromSeconds(seconds));
  QString text;
  for (const auto& [unit, amount] :
       {std::pair{"Day", day}, {"Hour", hour}, {"Minute", minute}, {"Second", second}}) {
    if (amount > 0) text += Amount(unit, amount) + ' ';
  }
  return OnOneLine(text);
}

QString DescDurationTwoDigit(Span span) {
  const Components parts(span);
  return parts.day > 0 ? Limit("Day", parts.day, "Hour", parts.hour)
                       : Limit("Hour", parts.hour, "Minute", parts.minute);
}

QString DescDurationTwoDigit(const QDateTime& date) { return DescDurationTwoDigit(Until(date)); }

QString DescDurationMinimalDigit(Span span) {
  if (span >= 1h) return DescDurationTwoDigit(span);
  const Components parts(span);
  return Limit("Minute", parts.minute, "Second", parts.second);
}

QString DescLength(Span span) {
  const auto inUnit = [](const QString& unit, qint64 count) {
    const QString prefix = "Txt.Duration.Length." + unit;
    return LocaleUtils::Get(LocaleUtils::IsSingular(count) ? prefix : prefix + "s", count);
  };
  // The end of a ranking may lie a few seconds, or a change of the clocks, off its start's hour.
  const days whole = std::chrono::round<days>(span);
  if (whole >= days(1) && std::chrono::abs(span - whole) <= hours(1))
    return inUnit("Day", whole.count());
  return inUnit("Hour", std::max<qint64>(1, std::chrono::round<hours>(span).count()));
}

QString DescDay(qint64 unixMilliseconds) {
  static const QRegularExpression kTimeZone(R"(\s*\(?t+\)?)");
  const QLocale& culture = Localization::instance().CultureInfo();
  return culture.toString(
      DateTimeUtils::DateTimeUtcFromUnixUtcTimeMillis(unixMilliseconds).toLocalTime(),
      "dddd " + culture.timeFormat(QLocale::LongFormat).remove(kTimeZone));
}

}  // namespace tavlin::DateTimeToStringUtils
