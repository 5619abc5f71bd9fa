#include <gmock/gmock.h>

#include "foundation/model/game_type.h"
#include "foundation/preferences/encrypted_user_preference_service.h"
#include "foundation/preferences/user_preference_utils.h"
#include "foundation/preferences/user_preferences_binary.h"
#include "support/foundation.h"

namespace tavlin::test {
namespace {

using namespace UserPreferenceUtils;

struct Preferences : testing::Test {
  static UserPreferenceService& Store() { return UserPreferenceService::Registered(); }

  static UserPreferencesBinaryReader ReaderOf(const char* hex) {
    Store().SaveValue("blob", QByteArray::fromHex(hex));
    return UserPreferencesBinaryHelper::GetReader(&Store(), "blob", 1).value();
  }

  Sandbox sandbox;
  Foundation foundation{sandbox};
  MemoryKeyValueStore& plain = foundation.preferences();
};

// A change here makes every installation lose its flags.
TEST_F(Preferences, TheScrambledFormIsPinned) {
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
  foundation.Relaunch();

  EXPECT_EQ(Store().LoadValue<qint64>("long"), -5'000'000'000LL);
  EXPECT_EQ(Store().LoadValue("enum"), "REMOTE_AI");
  EXPECT_EQ(Store().LoadValue<GameType>("lower"), GameType::FRIEND_CODE);
  EXPECT_EQ(Store().LoadValue<int>("bytes"), 42);
  EXPECT_EQ(Store().LoadValue("empty"), std::nullopt);
  EXPECT_EQ(Store().LoadValue<int>("missing"), 0);
  EXPECT_FALSE(Store().LoadBoolValue("word"));
  EXPECT_THROW(Store().LoadValue<int>("long"), FormatError);
  EXPECT_THROW(Store().LoadValue<GameType>("word"), FormatError);
}

TEST_F(Preferences, BadBase64IsAFormatError) {
  for (const char* damaged : {"not base64!!", "QQ", "=QQQ"}) {
    plain.SetString(EncryptedUserPreferenceService::EncodeText("key"), damaged);
    EXPECT_THROW(Store().LoadValue("key"), FormatError) << damaged;
    EXPECT_THROW(Store().LoadBinaryValue("key"), FormatError) << damaged;
  }
}

TEST_F(Preferences, TheBlobLayoutIsPinned) {
  const QDateTime date({2000, 1, 1}, {0, 0}, Qt::UTC);
  const QString long_text(200, 'a');
  auto writer = UserPreferencesBinaryHelper::GetWriter(&Store(), "blob", 2);
  writer.WriteInt(-2);
  writer.WriteLong(258);
  writer.WriteFloat(1.5F);
  writer.WriteBoolean(true);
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
    EXPECT_TRUE(read == date && read.timeSpec() == kind);
  }
  EXPECT_EQ(reader.ReadString(), long_text);
  EXPECT_EQ(reader.ReadBytes(10), "end");
  EXPECT_THROW(reader.ReadBoolean(), EndOfDataError);
}

TEST_F(Preferences, ADamagedBlobIsAnError) {
  EXPECT_FALSE(UserPreferencesBinaryHelper::GetReader(&Store(), "blob", 1));
  EXPECT_FALSE(UserPreferencesBinaryHelper::GetReader(nullptr, "blob", 1));
  EXPECT_THROW(ReaderOf("010000"), EndOfDataError);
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
  EXPECT_EQ(name, "---Y---");
  EXPECT_EQ(vortex, "YYYYY--");
  SetNameAsked();
  CanAskForName();
  EXPECT_EQ(Store().LoadValue("nameAskedCounter"), "7");
  EXPECT_EQ(Store().LoadValue("nbVortexPopupShowed"), "5");

  IncrementNbSeenFlashBetExplain("A");
  IncrementNbSeenFlashBetExplain("A");
  EXPECT_EQ(GetNbFlashBetExplain("A"), 2);
  IncrementNbSeenFlashBetExplain("B");
  EXPECT_EQ(GetNbFlashBetExplain("A"), 0);
  EXPECT_EQ(GetNbFlashBetExplain("B"), 1);
}

TEST_F(Preferences, FlagsSurviveARelaunch) {
  SetDoneMyFirstPlayWord();
  SetTextsFirstWrongWordPopup();
  foundation.Relaunch();
  EXPECT_FALSE(IsMyFirstPlayWord());
  EXPECT_TRUE(IsMyFirstGameLaunch());
  EXPECT_TRUE(GetTextsFirstWrongWordPopup());
  SetTextsFirstWrongWordPopup();
  EXPECT_FALSE(GetTextsFirstWrongWordPopup());
}

}  // namespace
}  // namespace tavlin::test
