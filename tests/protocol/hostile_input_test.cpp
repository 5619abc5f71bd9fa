/*
 * Feeds damaged or oversized messages to the decoder and expects a PruvelError instead of a crash,
 * a hang or a half-filled object. Bodies are written by hand in hex and wrapped in a valid header
 * by Message, so a failure comes from the body. The last two tests probe a limit from both sides:
 * one input that must still pass and one that must not.
 */
#include <gmock/gmock.h>

#include "tests/protocol/root_schemas.h"

namespace tavlin::test {
namespace {

using namespace dto;

TEST(HostileInput, MalformedBodiesFail) {
  // Counts and lengths are zigzag varints: 01 is -1 and FEFFFFFF0F is 2147483647. Several faults
  // come twice, in a known field and in the unknown field 09, because skipping a value takes a
  // different path from reading it.
  const struct {
    const char* what;
    const pruvel::Schema& type;
    const char* body;
  } kCases[] = {
      {"negative length", ErrorResponseDto::kSchema, "020701 FF"},
      {"negative length, skipped", ErrorResponseDto::kSchema, "090705 FF"},
      {"length beyond the input", ErrorResponseDto::kSchema, "0207FEFFFFFF0F FF"},
      {"negative count", ListRewardDto::kSchema, "01FE01 FF"},
      {"negative count, skipped", ListRewardDto::kSchema, "09FE01 FF"},
      {"count beyond the input", ListRewardDto::kSchema, "01FEFEFFFFFF0F 00FF FF"},
      {"unassigned serializer", MedalDto::kSchema, "020800 FF"},
      {"unassigned serializer, skipped", MedalDto::kSchema, "09FC00 FF"},
      {"enumeration out of range", MedalDto::kSchema, "01FD03 FF"},
      {"text for a number", MedalDto::kSchema, "020700 FF"},
      {"64 bits for 32", MedalDto::kSchema, "020602 FF"},
      {"type index without possible types", AcceptRewardDto::kSchema, "01FF00 FF FF"},
      {"list entry without a type", ListRewardDto::kSchema, "01FE02 FF FF FF"},
      {"polymorphic field without a type", ErrorResponseDto::kSchema, "01FFFF FF FF"},
  };
  for (const auto& [what, type, body] : kCases) {
    EXPECT_THROW(PruvelHelper::deserialize(Message(type, QByteArray::fromHex(body)), type),
                 PruvelError)
        << what;
  }
}

TEST(HostileInput, EveryTruncationFails) {
  const QByteArray whole = PruvelHelper::serialize(StoreProductsResponseDto{
      .coins = {ProductDto{.id = "pack", .price = 2, .items = {ProductDto{.quantity = 300}}}},
      .deluxe = DeluxeVersionDto{}});
  // Runs from the empty input to one byte short of the whole. The quantity 300 does not fit in one
  // byte, so some cuts fall inside a number.
  for (qsizetype size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(PruvelHelper::deserialize<StoreProductsResponseDto>(whole.first(size)),
                 PruvelError)
        << size;
  }
}

TEST(HostileInput, NestingEndsAtOneHundred) {
  const auto decode = [](const char* opening, int depth) {
    // The root and its list entry are the first two levels and each opening adds one, hence depth
    // - 2. One end mark per level closes them all: depth 100 has 98 openings and 100 marks.
    const QByteArray body = QByteArray::fromHex("01FE0200") +
                            QByteArray::fromHex(opening).repeated(depth - 2) +
                            QByteArray(depth, '\xFF');
    PruvelHelper::deserialize<StoreProductsResponseDto>(
        Message(StoreProductsResponseDto::kSchema, body));
  };
  // A pack within a pack, an unknown class, an unknown list and an unknown object.
  for (const char* opening : {"08FE0200", "08FE0201", "63FE0200", "63FFFF"}) {
    EXPECT_NO_THROW(decode(opening, 100)) << opening;
    EXPECT_THROW(decode(opening, 101), PruvelError) << opening;
    EXPECT_THROW(decode(opening, 100'000), PruvelError) << opening;
  }
}

TEST(HostileInput, AFloodOfTinyObjectsFails) {
  const auto decode = [](int count) {
    pruvel::Writer list;
    list.BeginField(1, pruvel::SerializerId::kList);
    list.WriteVarInt(count);
    // 00FF is an entry of the first possible type that ends at once, so two bytes of input cost a
    // whole object.
    const QByteArray body = list.Bytes() + QByteArray::fromHex("00FF").repeated(count) + '\xFF';
    return PruvelHelper::deserialize<ListRewardDto>(Message(ListRewardDto::kSchema, body));
  };
  EXPECT_EQ(decode(10'000)->rewards.size(), 10'000);
  EXPECT_THROW(decode(pruvel::kMaxObjects), PruvelError);
}

}  // namespace
}  // namespace tavlin::test
