/*
 * Pins down the byte format of messages, in both directions. After the header, a body is a run of
 * fields, each with an id byte, a serializer byte and a value, closed by FF. Most tests state a
 * body in hex and compare it through ExpectBody or Rewrite, which cover encoding and decoding
 * together. The others look at decoded objects, error texts, and files and streams.
 */
#include <gmock/gmock.h>

#include <QBuffer>
#include <QTemporaryDir>

#include <limits>

#include "support/printers.h"
#include "tests/protocol/root_schemas.h"

namespace tavlin::test {
namespace {

using namespace dto;
using testing::StrEq;
using testing::ThrowsMessage;

// fromHex skips characters that are not hex digits, so the spaces in the literals just group the
// bytes.
QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }

template <class T>
std::shared_ptr<T> Decode(const char* body) {
  return PruvelHelper::deserialize<T>(Message(T::kSchema, Hex(body)));
}

template <class T>
void ExpectBody(const T& object, const char* body) {
  // The first check encodes the object. The second decodes the bytes and encodes them again, so it
  // would notice a field that the decoder loses.
  EXPECT_EQ(PruvelHelper::serialize(object), Message(T::kSchema, Hex(body)));
  EXPECT_EQ(Rewrite(T::kSchema, Hex(body)), Hex(body));
}

TEST(WireFormat, MatchesAPeersMessages) {
  // After the version 02 and the five-byte id: field 04, text 07, length 0C (zigzag for 6), the
  // six letters, end mark.
  const QByteArray error = Hex("02 ACABF0E301 04070C474130303033 FF");
  EXPECT_EQ(PruvelHelper::serialize(ErrorResponseDto{.code = "GA0003"}), error);
  EXPECT_EQ(PruvelHelper::deserialize<ErrorResponseDto>(error)->code, "GA0003");

  // Field 01 is true. Field 02 is a list (FE) of one (02), whose entry has type index 00 and its
  // own end mark.
  const QByteArray done = Hex("02 FAC38EDB03 010001 02FE02 00 0107046162 FF FF");
  EXPECT_EQ(PruvelHelper::serialize(DefaultResponseDto{true, {FacebookNotificationDto{"ab"}}}),
            done);
  const auto reply = PruvelHelper::deserialize<DefaultResponseDto>(done);
  EXPECT_TRUE(reply->success);
  EXPECT_EQ(reply->actions.Find<FacebookNotificationDto>().OrEmpty().recipient, "ab");

  // A number is written even when it is zero, whereas an unset text is left out.
  EXPECT_EQ(PruvelHelper::serialize(AddFriendResponseDto{}), Hex("02 C1E8EA8309 010600 FF"));
}

TEST(WireFormat, EncodesEachKindOfValue) {
  using Int = std::numeric_limits<int>;
  using Long = std::numeric_limits<qint64>;
  // Integers are zigzag varints: -1 becomes 1, and 300 becomes 600, which is D8 04.
  ExpectBody(LeagueCupDto{-1, 300}, "010501 0205D804 FF");
  ExpectBody(LeagueCupDto{Int::min(), Int::max()}, "0105FFFFFFFF0F 0205FEFFFFFF0F FF");
  ExpectBody(RecoveryResponseDto{Long::min(), 1LL << 32},
             "0106FFFFFFFFFFFFFFFFFF01 02068080808020 FF");
  // Floats are four bytes, lowest first: 1.5 is 3FC00000 and appears as 0000C03F.
  ExpectBody(ChangeRateResponse{1.5F, -2}, "01010000C03F 0201000000C0 FF");
  ExpectBody(MedalDto{MedalTypeDto::UNKNOWN}, "01FD02 020500 FF");
  // Lengths count UTF-8 bytes, not characters: the second text takes 2 + 4 = 6, written 0C. A
  // leading U+FEFF is content and must not be dropped as a byte order mark.
  ExpectBody(ShareSms{"Z", "é😀", QString(QChar(0xFEFF))},
             "0107025A 02070CC3A9F09F9880 030706EFBBBF FF");
  // FF in place of a type index means the field's declared class. The next line has index 01, for
  // a field that can hold several classes.
  ExpectBody(AcceptRewardDto{RewardDto{.id = 1}}, "01FFFF 010602 020500 030500 FF FF");
  ExpectBody(ErrorResponseDto{GameCanceledErrorDataDto{}}, "01FF01 FF FF");
}

TEST(WireFormat, KeepsAbsentAndEmptyApart) {
  // A null text or list is omitted, while an empty one is written with length or count 0.
  ExpectBody(ErrorResponseDto{.message = ""}, "020700 FF");
  ExpectBody(ListGameResponseDto{.theirMoves = List<ListGameItemDto>::Empty()}, "02FE00 FF");
}

TEST(WireFormat, DecodedTextsAreIndependentStrings) {
  const auto text = [](int size) {
    // Every seventh length uses a letter of two UTF-8 bytes, so byte and character counts differ
    // for some texts.
    return QString(size, QChar(size % 7 ? u'a' + size % 26 : u'é'));
  };
  PropertiesDto sent;
  for (int size = 0; size < 600; ++size) sent.entries.push_back(EntryDto{text(size), "K"});
  auto received = PruvelHelper::deserialize<PropertiesDto>(PruvelHelper::serialize(sent));

  QStringList kept;
  for (const auto& entry : received->entries) {
    kept << std::move(entry->key);
    // Changes every other key in place, so a text that shared memory with a neighbour would spoil
    // it. Index 2 becomes "<ccKey", while index 1 stays "b".
    if (kept.size() % 2) kept.back().append(entry->value.append("ey")).prepend('<');
  }
  // Frees the message first, so the kept texts must own their characters.
  received.reset();
  for (int size = 0; size < kept.size(); ++size) {
    EXPECT_EQ(kept[size].append('>'), (size % 2 ? text(size) : '<' + text(size) + "Key") + '>');
  }
}

TEST(WireFormat, WritesInDeclarationOrderWithIdsFromZero) {
  // Ids appear as 01, 06, 02, 03, 05: the order of declaration, not of number.
  ExpectBody(ShopSettings{{ProductData{.id = "", .description = ""}}},
             "01FE02 00 010700 060700 020100000000 030500 050500 FF FF");
  // Type index 01 is the second possible class, and its boolean has field id 0.
  ExpectBody(ProductsPack{.info = {NonConsumable{true}}},
             "020100000000 040500 06FE02 01 000001 FF FF");
}

TEST(WireFormat, ReadsEveryValidSpellingOfAnObject) {
  // Each spelling means 1 in field 01 and 2 in field 02. A repeated field keeps its last value,
  // and bytes after the end mark are ignored. In the wrapping case 32 empty groups of 7 bits shift
  // by 224, a multiple of 32, so the final 04 lands at bit 0 and reads as 2.
  const std::pair<const char*, const char*> kSpellings[] = {
      {"reversed", "020504 010602 FF"},
      {"repeated", "010608 020504 010602 FF"},
      {"trailing bytes", "010602 020504 FF 0102"},
      {"padded varint", "0106828000 020504 FF"},
      {"varint whose shifts wrap",
       "010602 0205 80808080808080808080808080808080 80808080808080808080808080808080 04 FF"},
      {"narrower integers", "010502 020302 FF"},
      {"a short", "010602 020404 FF"},
      {"unknown primitives",
       "0900FF 0901FFFFFFFF 010602 0902FFFFFFFFFFFFFFFF 0903FF 0904FF01 0905FF01 0906FF01 090702FF "
       "09FDFF 020504 FF"},
      {"unknown structures", "010602 09FFFF 01FE04 00 01FF03FF FF 07FF FF 020504 FF"},
  };
  for (const auto& [what, body] : kSpellings) {
    EXPECT_EQ(Rewrite(LeagueClientLevelEvolveDto::kSchema, Hex(body)), Hex("010602 020504 FF"))
        << what;
  }
  // Any non-zero byte shown here, such as 7F, counts as true, and each invalid UTF-8 byte becomes
  // one replacement character.
  EXPECT_TRUE(Decode<DefaultResponseDto>("01007F FF")->success);
  EXPECT_EQ(Decode<ErrorResponseDto>("020706 61FFC3 FF")->message, "a\uFFFD\uFFFD");
}

TEST(WireFormat, ReadsAnUnknownClassAsNullAndCarriesOn) {
  const auto error = Decode<ErrorResponseDto>("01FF03 010502 FF 04070231 FF");
  EXPECT_FALSE(error->data);
  EXPECT_EQ(error->code, "1");

  // The unknown type 07 becomes a null entry and keeps its place, so the gain (64 is zigzag for
  // 50) stays at index 1. NonNull leaves the gap out.
  const auto game = Decode<GameDataWithReplayResponseDto>("04FFFF 06FE04 07FF 05010564FF FF FF");
  const auto& events = game->delta->events;
  ASSERT_EQ(events.size(), 2);
  EXPECT_FALSE(events[0]);
  EXPECT_EQ(events.Find<GainDto>().OrEmpty().gain, 50);
  EXPECT_FALSE(events.Find<GameFinishedDto>());
  ASSERT_EQ(events.NonNull().size(), 1);
  EXPECT_EQ(events.NonNull()[0].TypeName(), "GainDto");

  const auto replay = Decode<GameReplayResponseDto>("02FE04 01FF 00FF FF");
  EXPECT_THAT(replay->steps, testing::ElementsAre(testing::IsNull(), testing::NotNull()));
}

TEST(WireFormat, SaysWhatIsWrongWithAHeader) {
  // The first byte, C8, is read as version 200. The escape ends there because h is not a hex
  // digit.
  EXPECT_THAT([] { PruvelHelper::deserialize<ErrorResponseDto>("\xC8html"); },
              ThrowsMessage<UnsupportedProtocolVersionException>(
                  StrEq("Unsupported protocol version : 200. Expecting 2")));
  const QByteArray medal = PruvelHelper::serialize(MedalDto{});
  EXPECT_THAT([&] { PruvelHelper::deserialize<ErrorResponseDto>(medal); },
              ThrowsMessage<PruvelError>(
                  StrEq("tavlin.model.dto.ErrorResponseDto is not serialized type")));
  EXPECT_THAT(
      [&] { PruvelHelper::deserialize<GameInfo>(medal); },
      ThrowsMessage<PruvelError>(StrEq("tavlin.model.dto.GameInfo is not a PruvelRootElement")));
  EXPECT_TRUE(PruvelHelper::Holds<MedalDto>(medal));
  EXPECT_FALSE(PruvelHelper::Holds<ErrorResponseDto>(medal));
  // Holds answers false for a header that is cut short, where decoding would throw.
  EXPECT_FALSE(PruvelHelper::Holds<MedalDto>(medal.first(3)));
}

TEST(WireFormat, RefusesToEncodeWhatHasNoEncoding) {
  EXPECT_THAT([] { PruvelHelper::serialize(GameInfo{}); },
              ThrowsMessage<PruvelError>(StrEq("Object is not a PruvelRootElement")));
  EXPECT_THROW(PruvelHelper::serialize(MedalDto{MedalTypeDto{3}}), PruvelError);
  // A list has no way to express a null entry, so encoding one fails.
  EXPECT_THROW(PruvelHelper::serialize(ListRewardDto{{RewardDto{}, nullptr}}), PruvelError);
}

TEST(WireFormat, TravelsThroughFilesAndStreams) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("reply");
  EXPECT_THROW(PruvelHelper::deserializeFromFile<ErrorResponseDto>(file), PruvelError);
  PruvelHelper::serializeToFile(ErrorResponseDto{.message = "a longer one, to be replaced"}, file);
  const ErrorResponseDto error{.code = "GA0003"};
  // The 16 bytes are 1 for the version, 5 for the id, 9 for the field and 1 for the end. The
  // longer message written before must leave nothing behind.
  EXPECT_EQ(PruvelHelper::serializeToFile(error, file), 16);
  EXPECT_EQ(PruvelHelper::deserializeFromFile<ErrorResponseDto>(file)->code, "GA0003");
  EXPECT_THROW(PruvelHelper::serializeToFile(error, folder.filePath("no/folder")), PruvelError);

  QBuffer stream;
  stream.open(QIODevice::ReadWrite);
  stream.write("abc");
  // The result is the stream's position after writing, 3 + 16, not the number of bytes written.
  EXPECT_EQ(PruvelHelper::serializeToStream(error, stream), 19);
  stream.seek(3);
  EXPECT_EQ(PruvelHelper::deserializeFromStream<ErrorResponseDto>(stream)->code, "GA0003");
}

}  // namespace
}  // namespace tavlin::test
