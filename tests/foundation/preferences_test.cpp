/*
 * Values travel from the typed `SaveValue` and `LoadValue` calls through the scrambling of keys
 * and values into an in-memory key-value store, and the tests look at both ends of that path.
 * Working at the upper end alone would miss a change made to both directions at once. Binary
 * records take the same path, wrapped by a writer and a reader that share a version number and
 * must name the fields in the same order. The counters and flags at the end keep their state in
 * this store too, which is why they can be checked by key or after a relaunch.
 */
#include <gmock/gmock.h>

#include "foundation/model/game_type.h"
#include "foundation/preferences/encrypted_user_preference_service.h"
#include "foundation/preferences/engine_preference_service.h"
#include "foundation/preferences/user_preference_utils.h"
#include "foundation/preferences/user_preferences_binary.h"
#include "support/foundation.h"

namespace tavlin::test {
namespace {

using namespace UserPreferenceUtils;

// `sandbox` must stay declared before `foundation`, which is built from it and so has to be
// destroyed first. GoogleTest makes a new fixture for each test. `plain` looks beneath the
// scrambling, so its keys are the encoded ones.
struct Preferences : testing::Test {
  static UserPreferenceService& Store() { return UserPreferenceService::Registered(); }

  static UserPreferencesBinaryReader ReaderOf(const char* hex) {
    // `fromHex` skips characters that are not hex digits, so callers may group the bytes with
    // blanks.
    Store().SaveValue("blob", QByteArray::fromHex(hex));
    return UserPreferencesBinaryHelper::GetReader(&Store(), "blob", 1).value();
  }

  Sandbox sandbox;
  Foundation foundation{sandbox};
  MemoryKeyValueStore& plain = foundation.preferences();
};

// A change here makes every installation lose its flags.
TEST_F(Preferences, TheScrambledFormIsPinned) {
  // The count is taken relative to this point, since setting up may have flushed already. Saving
  // and deleting then add two flushes between them.
  const int flushes = plain.flushes;
  Store().SaveValue("motto", "Voilà: a value longer than its key");
  EXPECT_EQ(plain.GetString("6+7w8+s="), "0O7t60cotqbkofzl5/Duperu6uDh+qzy7eDkpOLx+KXt5P0=");
  Store().DeleteKey("motto");
  EXPECT_FALSE(plain.HasKey("6+7w8+s="));
  EXPECT_EQ(plain.flushes, flushes + 2);
}

TEST_F(Preferences, ValuesAreStoredAsText) {
  Store().SaveValue("long", -5'000'000'000LL);
  Store().SaveValue("enum", GameType::REMOTE_AI);
  Store().SaveValue("bytes", QByteArray("42"));
  Store().SaveValue("empty", "");
  Store().SaveValue("word", "True");
  Store().SaveValue("lower", "friend_code");
  // The reads come after a relaunch, so what they find has to come from the storage. Several
  // values are read as another type than they were written: the bytes "42" give the number 42, and
  // "friend_code" gives the enum member despite its case.
  foundation.Relaunch();

  EXPECT_EQ(Store().LoadValue<qint64>("long"), -5'000'000'000LL);
  EXPECT_EQ(Store().LoadValue("enum"), "REMOTE_AI");
  EXPECT_EQ(Store().LoadValue<GameType>("lower"), GameType::FRIEND_CODE);
  EXPECT_EQ(Store().LoadValue<int>("bytes"), 42);
  // An empty text was saved, yet it loads as absent, just as if the key had never been written.
  EXPECT_EQ(Store().LoadValue("empty"), std::nullopt);
  EXPECT_EQ(Store().LoadValue<int>("missing"), 0);
  EXPECT_FALSE(Store().LoadBoolValue("word"));
}

TEST_F(Preferences, ACountFallsBackOnlyWhenAbsentAndAnUnreadableOneIsNought) {
  EXPECT_EQ(Store().LoadCount("count", -1), -1);
  // "7" gives 7, and "seven" is present but unreadable, so it gives 0 and not the fallback. The
  // empty text counts as absent, so it gives the fallback of -1.
  for (const auto& [stored, count] : {std::pair{"7", 7}, {"seven", 0}, {"", -1}}) {
    Store().SaveValue("count", stored);
    EXPECT_EQ(Store().LoadCount("count", -1), count) << stored;
  }
}

// Each reader in turn meets a value that it cannot make sense of. It must read nothing, warn once
// under the key it asked for, and leave the stored text beside the key exactly as it was.
TEST_F(Preferences, ADamagedValueReadsAsNothingAndIsSetAsideUntouched) {
  // Encodes the bytes just as the store does, so that the outer layers are intact and the fault
  // lies in the content. The entries without it fail earlier, at the type of the entry or at its
  // Base64.
  const auto scrambled = [](const char* hex) {
    const QByteArray bytes = EncryptedUserPreferenceService::EncodeBytes(QByteArray::fromHex(hex));
    return QString::fromLatin1(bytes.toBase64());
  };
  const auto record = [](UserPreferencesBinaryReader& reader) {
    const int value = reader.ReadInt();
    // A refusal by the record's own function has to count as damage, exactly like data that runs
    // out.
    if (value < 0) throw FormatError("negative");
    return reader.ReadString().value_or("") + QString::number(value);
  };
  // The dash stands for an absent value, so every reader can be compared as text.
  const auto text = [] { return Store().LoadValue("key").value_or("-"); };
  const auto bytes = [] { return QString(Store().LoadBinaryValue("key").value_or("-")); };
  const auto flag = [] { return QString::number(Store().LoadBoolValue("key")); };
  const auto number = [] { return QString::number(Store().LoadValue<int>("key")); };
  const auto member = [] { return ToText(Store().LoadValue<GameType>("key")); };
  const auto blob = [&] {
    return UserPreferencesBinaryHelper::ReadRecord(&Store(), "key", 1, record).value_or("-");
  };
  using Entry = BasicKeyValueStore::Value;
  const struct {
    Entry stored;
    std::function<QString()> read;
    QString expected;
    // An expected "0" is also what an absent number gives, so the result alone cannot reveal
    // damage. This flag decides what the warnings and the entries must look like; the two readable
    // cases turn it off.
    bool damaged = true;
  } kCases[] = {
      {"not Base64!!", text, "-"},
      {Entry(42), text, "-"},
      {Entry(0), number, "0"},
      {Entry(1.5F), flag, "0"},
      {"QQ", bytes, "-"},
      {"=QQQ", flag, "0"},
      {scrambled("3530303030303030303030"), number, "0"},
      {scrambled("2d"), number, "0"},
      {scrambled("2d3132"), number, "-12", false},
      {scrambled("5472756521"), member, ToText(GameType{})},
      {scrambled("010000"), blob, "-"},
      {scrambled("01000000 05000000 01 05 6f6b"), blob, "-"},
      {scrambled("01000000 ffffffff 00"), blob, "-"},
      {scrambled("01000000 05000000 01 02 6f6b"), blob, "ok5", false},
  };
  const QString key = EncryptedUserPreferenceService::EncodeText("key");
  // An absent entry comes back as a default `Entry`, which a stored one might equal, so `HasKey`
  // is checked separately.
  const auto entry = [&](const QString& at) { return plain.values().value(at, Entry()); };
  for (const auto& [stored, read, expected, damaged] : kCases) {
    SCOPED_TRACE(std::visit([](const auto& value) { return ToText(value); }, stored).toStdString());
    plain.DeleteAll();
    // Each value goes in with the setter of its own type, past the encoding service, because a
    // store may hold numbers where the service expects text.
    std::visit(
        [&]<typename T>(const T& value) {
          if constexpr (std::is_same_v<T, int>) {
            plain.SetInt(key, value);
          } else if constexpr (std::is_same_v<T, float>) {
            plain.SetFloat(key, value);
          } else {
            plain.SetString(key, value);
          }
        },
        stored);
    // The first name for a damaged value is already taken, so the next one must land under
    // ".damaged2" without overwriting it. The suffix follows the encoded key.
    plain.SetString(key + ".damaged", "an earlier one");
    // The log grows from case to case, so only the difference counts. The warning names the key as
    // the caller wrote it, not its encoded form.
    const auto warnings = [&] {
      return sandbox.LogLines(Log::Level::kWarning)
          .filter("The value of key cannot be read")
          .size();
    };
    const auto before = warnings();

    EXPECT_EQ(read(), expected);
    // The first read has moved a damaged value away, so the second finds no entry: it gives the
    // same answer and must not warn again.
    EXPECT_EQ(read(), expected) << "a second time";
    EXPECT_EQ(warnings(), before + (damaged ? 1 : 0));
    EXPECT_EQ(plain.HasKey(key), !damaged);
    EXPECT_EQ(entry(key), damaged ? Entry() : stored);
    EXPECT_EQ(entry(key + ".damaged2"), damaged ? stored : Entry());
    EXPECT_EQ(plain.GetString(key + ".damaged"), "an earlier one");
  }
}

// This service uses keys as they are, so "raw" and "raw.damaged" can be looked up directly. Two
// reads leave one warning.
TEST_F(Preferences, ThePlainStoreSetsADamagedValueAsideToo) {
  EnginePreferenceService engine;
  plain.SetString("raw", "QQ");
  EXPECT_EQ(engine.LoadBinaryValue("raw"), std::nullopt);
  EXPECT_EQ(engine.LoadBinaryValue("raw"), std::nullopt);
  EXPECT_EQ(sandbox.LogLines(Log::Level::kWarning).filter("The value of raw cannot be read").size(),
            1);
  EXPECT_EQ(plain.GetString("raw.damaged"), "QQ");
  EXPECT_FALSE(plain.HasKey("raw"));
}

TEST_F(Preferences, TheBlobLayoutIsPinned) {
  const QDateTime date({2000, 1, 1}, {0, 0}, Qt::UTC);
  // 200 characters need a length of two bytes, seven bits in each with the low ones first: 200 is
  // 72 + 1 * 128, hence c8 01.
  const QString long_text(200, 'a');
  auto writer = UserPreferencesBinaryHelper::GetWriter(&Store(), "blob", 2);
  writer.WriteInt(-2);
  writer.WriteLong(258);
  writer.WriteFloat(1.5F);
  writer.WriteBoolean(true);
  // A null text takes one byte, 00, while an empty one takes 01 and a length of 00, so the reader
  // can tell them apart.
  writer.WriteString(std::nullopt);
  writer.WriteString("");
  writer.WriteDateTime(date);
  writer.WriteDateTime(date.toLocalTime());
  writer.WriteString(long_text);
  writer.WriteBytes("end");
  writer.Save();
  EXPECT_EQ(Store().LoadBinaryValue("blob").value(),
            QByteArray::fromHex("02000000 feffffff 0201000000000000 0000c03f 01 00 0100"
                                "0040e4470222c148 0040e4470222c188 01c801") +
                long_text.toUtf8() + "end");

  // The blob was written as version 2 and is opened as version 1. That is logged, but the reader
  // is still handed out and reads on.
  auto reader = UserPreferencesBinaryHelper::GetReader(&Store(), "blob", 1).value();
  EXPECT_TRUE(sandbox.Logged("invalid save format : 2. Expecting 1"));
  EXPECT_EQ(reader.ReadInt(), -2);
  EXPECT_EQ(reader.ReadLong(), 258);
  EXPECT_EQ(reader.ReadFloat(), 1.5F);
  EXPECT_TRUE(reader.ReadBoolean());
  EXPECT_EQ(reader.ReadString(), std::nullopt);
  EXPECT_EQ(reader.ReadString(), "");
  for (const Qt::TimeSpec kind : {Qt::UTC, Qt::LocalTime}) {
    const QDateTime read = reader.ReadDateTime();
    // `QDateTime` compares instants and ignores the time spec, so the spec needs its own check.
    EXPECT_TRUE(read == date && read.timeSpec() == kind);
  }
  EXPECT_EQ(reader.ReadString(), long_text);
  // `WriteBytes` stores no length, so asking for 10 bytes yields the three that are left.
  EXPECT_EQ(reader.ReadBytes(10), "end");
  EXPECT_THROW(reader.ReadBoolean(), EndOfDataError);
}

TEST_F(Preferences, ADamagedBlobIsAnErrorOfItsReader) {
  EXPECT_FALSE(UserPreferencesBinaryHelper::GetReader(&Store(), "blob", 1));
  EXPECT_FALSE(UserPreferencesBinaryHelper::GetReader(nullptr, "blob", 1));
  // The first length can be read but promises more than the single byte behind it. The next two
  // cannot be taken as a length at all, which is a different error.
  EXPECT_THROW(ReaderOf("01000000 01 ffffffff07 61").ReadString(), EndOfDataError);
  EXPECT_THROW(ReaderOf("01000000 01 ffffffff0f").ReadString(), FormatError);
  EXPECT_THROW(ReaderOf("01000000 01 8080808080 00").ReadString(), FormatError);
  EXPECT_THROW(ReaderOf("01000000 ffffffffffffff7f").ReadDateTime(), FormatError);
}

TEST_F(Preferences, CountersAnswerAsOftenAsTheyShould) {
  QString name, vortex;
  for (int call = 0; call < 7; ++call) {
    name += CanAskForName() ? 'Y' : '-';
    vortex += IsMustShowVortexPopup() ? 'Y' : '-';
  }
  // Of seven calls only the fourth may ask for the name, whereas the popup is granted for the
  // first five.
  EXPECT_EQ(name, "---Y---");
  EXPECT_EQ(vortex, "YYYYY--");
  SetNameAsked();
  CanAskForName();
  // The call after `SetNameAsked` no longer counts, so the counter stays at 7. The popup's counter
  // likewise stops at 5 although it was queried seven times.
  EXPECT_EQ(Store().LoadValue("nameAskedCounter"), "7");
  EXPECT_EQ(Store().LoadValue("nbVortexPopupShowed"), "5");

  IncrementNbSeenFlashBetExplain("A");
  IncrementNbSeenFlashBetExplain("A");
  EXPECT_EQ(GetNbFlashBetExplain("A"), 2);
  IncrementNbSeenFlashBetExplain("B");
  // Only the latest name has a count: seeing "B" once drops the 2 of "A" to 0.
  EXPECT_EQ(GetNbFlashBetExplain("A"), 0);
  EXPECT_EQ(GetNbFlashBetExplain("B"), 1);
}

TEST_F(Preferences, FlagsSurviveARelaunch) {
  SetDoneMyFirstPlayWord();
  SetTextsFirstWrongWordPopup();
  foundation.Relaunch();
  EXPECT_FALSE(IsMyFirstPlayWord());
  EXPECT_TRUE(IsMyFirstGameLaunch());
  // One call is not enough to turn this off. The second one does so after the relaunch, which
  // shows that the first was remembered.
  EXPECT_TRUE(GetTextsFirstWrongWordPopup());
  SetTextsFirstWrongWordPopup();
  EXPECT_FALSE(GetTextsFirstWrongWordPopup());
}

}  // namespace
}  // namespace tavlin::test
