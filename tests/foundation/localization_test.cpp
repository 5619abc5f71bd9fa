/*
 * Checks the way from the bytes of a language file to the words a player reads. A reader turns the
 * bytes into a table of keys and texts, a language switch makes one table current, and the
 * functions for errors, bets, timers and lengths take their words from it. Tests on the Texts
 * fixture share the one Localization instance, so a language set there holds until the next
 * switch, and its words are expected only afterwards. Reading bytes and converting times need no
 * current language and are tested without the fixture.
 */
#include "foundation/localization/localization.h"

#include <gmock/gmock.h>

#include "foundation/localization/byte_reader.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "foundation/time/date_time_utils.h"
#include "protocol/dto/error.h"
#include "protocol/dto/game_configs.h"
#include "support/foundation.h"

namespace tavlin::test {
namespace {

using namespace std::chrono_literals;
using namespace DateTimeToStringUtils;
using namespace LocaleUtils;
using Table = QHash<QString, QString>;

struct Texts : testing::Test {
  // Members are built in this order and destroyed in reverse: the foundation needs the sandbox,
  // and the localization is fetched only once the foundation stands.
  Sandbox sandbox;
  Foundation foundation{sandbox};
  Localization& localization = Localization::instance();
};

TEST(ByteReader, ReadsEntriesAndIgnoresTheRest) {
  // Blanks around a line go, but only after it is tested for "//" and for an empty value. So "
  // //b=c" gives the key "//b", and "a= " gives an empty text while "a=" gives no entry. Empty
  // parts before the value are skipped, as in "a==b=c", which reads as "a" and "b=c". The later of
  // two equal keys wins, a written \n becomes a line break, a byte order mark stays in the key,
  // and a cut-off UTF-8 sequence becomes the replacement character.
  const std::pair<QByteArray, Table> kCases[]{
      {"a = b \r\n\r\n\tc=é", {{"a", "b"}, {"c", "é"}}},
      {"a==b=c\n=d=e", {{"a", "b=c"}, {"d", "e"}}},
      {"a=\nb==\n=c\nd\n//e=f\n\x01\n", {}},
      {"a= \n //b=c", {{"a", ""}, {"//b", "c"}}},
      {"a=1\na=x\\ny", {{"a", "x\ny"}}},
      {"\xEF\xBB\xBFk=v", {{QChar(QChar::ByteOrderMark) + QString("k"), "v"}}},
      {"k=\xC3", {{"k", QChar(QChar::ReplacementCharacter)}}}};
  for (const auto& [file, table] : kCases) {
    EXPECT_EQ(ByteReader(file).ReadDictionary(), table) << file.toStdString();
  }
}

TEST_F(Texts, LookUpsPreferTheMobileTextAndFallBackToTheKey) {
  // A table made up for the test: one key with a mobile variant that wants an argument, and one
  // text whose brace is never closed.
  localization.languages.push_back({"xx", "tap=Click\ntap Mobile=Tap {0}\nbroken={"});
  localization.SetCurrentLanguage("xx");
  QStringList missing;
  localization.OnMissingKey.Add(&localization, [&](const QString& key) { missing << key; });

  // The argument's own "{1}" comes out as it is, so inserted text is not formatted a second time.
  EXPECT_EQ(Get("tap", "{1}"), "Tap {1}");
  // Without its argument "Tap {0}" can't be formatted, and neither can "{". Both give back the key
  // and log an error, but they don't count as missing keys.
  EXPECT_EQ(Get("tap"), "tap");
  EXPECT_EQ(Get("broken"), "broken");
  EXPECT_EQ(sandbox.LogLines(Log::Level::kError).size(), 2);
  EXPECT_EQ(Localization::Localize("unknown"), "unknown");
  EXPECT_EQ(missing, QStringList{"unknown"});
}

TEST_F(Texts, ASwitchNotifiesOnceAndAFailedOneEmptiesTheTable) {
  QStringList seen;
  // The number is formatted inside the handler to show that the new language is already in force
  // when listeners are told.
  localization.OnLocalize.Add(&localization, [&] { seen << GetNumberFormatted(12345.5, 1); });
  localization.SetCurrentLanguage("de_DE");
  localization.SetCurrentLanguage("de_DE");
  EXPECT_EQ(seen, QStringList{"12.345,5"});
  EXPECT_EQ(foundation.preferences().GetString("Language"), "de_DE");

  localization.SetCurrentLanguage("nowhere");
  // After the failure the name still says de_DE though the table is empty and the stored choice is
  // gone. Asking for de_DE again must therefore load it anew, so comparing names alone can't
  // decide that a switch is needless.
  EXPECT_EQ(localization.currentLanguage(), "de_DE");
  EXPECT_EQ(Get("labelCoins"), "labelCoins");
  EXPECT_FALSE(foundation.preferences().HasKey("Language"));
  localization.SetCurrentLanguage("de_DE");
  EXPECT_EQ(GetCurrencyLocale("COINS"), "Münzen");
}

TEST_F(Texts, CodesMapToSupportedOnes) {
  // Only the first row spells out std::pair; the type of the list is deduced from it and the other
  // braces are converted.
  for (const auto& [device, code] : {std::pair{"en_IE", "en_UK"},
                                     {"th_TH", "en_UK"},
                                     {"en_IN", "en_US"},
                                     {"ja_JP", "en_US"},
                                     {"pt_PT", "pt_BR"},
                                     {"fr_CA", "fr_FR"},
                                     {"C", "en_US"}}) {
    foundation.device().locale = QLocale(device);
    EXPECT_EQ(GetDeviceLocaleCode(), code) << device;
  }
  // A bare language is enough, in capitals too. A code that is not supported gives no value,
  // rather than the default that an unknown device locale gets.
  EXPECT_EQ(GetSupportedLocaleCode("FR"), "fr_FR");
  EXPECT_EQ(GetSupportedLocaleCode("en_UK"), "en_UK");
  EXPECT_EQ(GetSupportedLocaleCode("zz"), "zz");
  EXPECT_EQ(GetSupportedLocaleCode("xx"), std::nullopt);
  EXPECT_TRUE(LocaleEquals("en") && !LocaleEquals("en_UK"));
  EXPECT_EQ(GetLocaleNameByKey("it"), "Italian");
}

TEST_F(Texts, ErrorsAndBetsHaveTheirKeys) {
  const dto::ErrorResponseDto coded{.code = "GA0003"}, maintenance{.code = "HS0503"};
  EXPECT_EQ(GetErrorKey(&coded, 0, {}), "Error_NET_GA0003");
  // The transport's message counts only while there is no HTTP status: with 404 it is ignored,
  // with 0 it chooses the key.
  EXPECT_EQ(GetErrorKey(nullptr, 404, "network_unreachable"), "Error_NET_Unspecified");
  EXPECT_EQ(GetErrorKey(nullptr, 0, "network_unreachable"), "Error_NET_UNREACHABLE");
  // Maintenance is recognized by either sign, and status 503 outranks the code GA0003 that came
  // with it.
  EXPECT_EQ(GetErrorKey(&coded, 503, {}), "Error_NET_MAINTENANCE_1");
  EXPECT_EQ(GetErrorKey(&maintenance, 200, {}), "Error_NET_MAINTENANCE_1");
  EXPECT_EQ(GetError(&maintenance, 200, {}), Get("Error_NET_MAINTENANCE_1"));
  EXPECT_EQ(GetBetName({.name = "Blitz", .type = dto::BetTypeDto::FLASH_BET}), "Blitz");
  // A happy hour is named by the language's text, whatever name the bet brings along; a flash bet
  // keeps its own.
  EXPECT_EQ(GetBetName({.name = "Blitz", .type = dto::BetTypeDto::HAPPY_HOUR_BET}), "Happy Hour");
}

// "_" stands for a no-break space, "+" for a word joiner: a time never breaks across lines, though
// a sentence may go on after it.
TEST_F(Texts, DurationsShowTheirLargestUnitsOnOneLine) {
  constexpr qint64 kDay = 86400;
  const auto text = [](QString pattern) {
    return pattern.replace('_', QChar::Nbsp).replace('+', QChar(0x2060));
  };
  // A rest of one second is dropped, so 61 gives "01_min " but 62 gives "01_min_2_s". From an hour
  // on the seconds go, from a day on the minutes. Weeks start only past seven days: 7 days stay
  // "7_d ", while 8 days and 5 hours become one week, one day and five hours. The blank at the end
  // is part of the result.
  const std::pair<qint64, const char*> kTimers[]{{-30, "0_s"},
                                                 {1, "0_s"},
                                                 {2, "2_s"},
                                                 {61, "01_min "},
                                                 {62, "01_min_2_s"},
                                                 {3600, "01_h "},
                                                 {3662, "01_h_01_min "},
                                                 {kDay + 300, "1_d "},
                                                 {7 * kDay, "7_d "},
                                                 {8 * kDay + 5 * 3600, "1_w_1_d_05_h "},
                                                 {14 * kDay + 300, "2_w "}};
  for (const auto& [seconds, shown] : kTimers) EXPECT_EQ(DescTimer(seconds), text(shown));
  EXPECT_EQ(DescTimer(Time::UtcNow().addSecs(90).toLocalTime()), text("01_min_30_s"));
  // Unlike the timer, this one counts no weeks, skips the empty hours and keeps the last second.
  EXPECT_EQ(DescDuration(9 * kDay + 61), text("9_d_1_min_1_s "));
  EXPECT_EQ(DescDuration(-5), "");
  EXPECT_EQ(DescDurationTwoDigit(27h), text("01d.+03h."));
  EXPECT_EQ(DescDurationTwoDigit(-5min), text("00h.+-05m."));
  EXPECT_EQ(DescDurationMinimalDigit(45s), text("00m.+45s."));
  EXPECT_EQ(DescDurationMinimalDigit(1h), text("01h.+00m."));

  localization.SetCurrentLanguage("fr_FR");
  // The date is built in local time and shown in local time, so the expected hour doesn't depend
  // on the machine's zone.
  EXPECT_EQ(DescDay(QDateTime({2026, 3, 4}, {15, 4, 5}).toMSecsSinceEpoch()), "mercredi 15:04:05");
}

// A length stands in a sentence, in words: whole days, or else hours, and singular as the language
// wants it.
TEST_F(Texts, ALengthIsToldInDaysOrElseHours) {
  // Up to an hour off a whole number of days counts as days, so 71 and 73 hours are both three
  // days. Anything else is rounded to hours: 70 h 59 min gives 71, 25 h 1 min gives 25. The result
  // is at least one hour, so 20 minutes don't become zero, nor does one hour become zero days.
  const std::tuple<const char*, std::chrono::milliseconds, const char*> kLengths[]{
      {"en_US", std::chrono::days(3), "3_days"},
      {"en_US", std::chrono::days(1), "1_day"},
      {"en_US", 36h, "36_hours"},
      {"en_US", 20min, "1_hour"},
      // A ranking's end a second off, or across a change of the clocks, is still whole days.
      {"en_US", 72h + 1s, "3_days"},
      {"en_US", 72h - 1s, "3_days"},
      {"en_US", 71h, "3_days"},
      {"en_US", 73h, "3_days"},
      {"en_US", 23h, "1_day"},
      {"en_US", 70h + 59min, "71_hours"},
      {"en_US", 25h + 1min, "25_hours"},
      {"pt_BR", 167h + 30min, "7_dias"},
      {"it_IT", std::chrono::days(7), "7_giorni"},
      {"fr_FR", 90min, "2_heures"},
      {"de_DE", 1h, "1_Stunde"}};
  for (const auto& [language, length, shown] : kLengths) {
    localization.SetCurrentLanguage(language);
    EXPECT_EQ(DescLength(length), QString(shown).replace('_', QChar::Nbsp)) << shown;
  }
}

TEST(DateTimeUtils, CutsTowardZeroAndRefusesImpossibleTimes) {
  using namespace DateTimeUtils;
  EXPECT_EQ(UnixUtcTimeFromDateTimeUtc(DateTimeUtcFromUnixUtcTimeMillis(1999)), 1);
  // Rounding down would give -1 here; half a second before the epoch has to give 0.
  EXPECT_EQ(UnixUtcTimeFromDateTimeUtc(DateTimeUtcFromUnixUtcTimeMillis(-500)), 0);
  EXPECT_EQ(DateTimeUtcFromUnixUtcTime(86400).toString(Qt::ISODate), "1970-01-02T00:00:00Z");
  // So many seconds don't fit into 64 bits as milliseconds, and the conversion must throw instead
  // of wrapping around.
  EXPECT_THROW(DateTimeUtcFromUnixUtcTime(std::numeric_limits<qint64>::max()), Error);
}

}  // namespace
}  // namespace tavlin::test
