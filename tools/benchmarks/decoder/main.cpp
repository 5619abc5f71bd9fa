// Decodes the same replies with our codec and with Protocol Buffers' parser. Each decode builds
// the objects afresh and frees them, as the client does for every reply.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "games.pb.h"
#include "protocol/dto/game.h"
#include "protocol/dto/game_list.h"
#include "protocol/pruvel/reader.h"
#include "protocol/pruvel_helper.h"
#include "sample_replies.h"
#include "tools/benchmarks/rounds.h"

namespace tavlin {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using pruvel::Reader;

const FieldDescriptor* FieldOf(const Message& message, int number) {
  const FieldDescriptor* field = message.GetDescriptor()->FindFieldByNumber(number);
  if (!field) Reader::Fail("games.proto lacks a field of the sample");
  return field;
}

void CopyBody(Reader& in, Message* out);

void CopyObject(Reader& in, Message* out) {
  const int type = in.readByte();
  const bool is_one_of = out->GetDescriptor()->oneof_decl_count() > 0;
  CopyBody(in,
           is_one_of ? out->GetReflection()->MutableMessage(out, FieldOf(*out, type + 1)) : out);
}

/// Both parsers get the same content because one's input is translated from the other's.
void CopyBody(Reader& in, Message* out) {
  const auto& access = *out->GetReflection();
  for (int id = in.readByte(); id != pruvel::kEndMarker; id = in.readByte()) {
    const FieldDescriptor* field = FieldOf(*out, id);
    using enum pruvel::SerializerId;
    switch (in.ReadSerializerId()) {
      case kBoolean:
        access.SetBool(out, field, in.readBoolean());
        break;
      case kInt:
        access.SetInt32(out, field, in.readInt());
        break;
      case kLong:
        access.SetInt64(out, field, in.readLong());
        break;
      case kEnum:
        access.SetUInt32(out, field, in.readByte());
        break;
      case kString:
        access.SetString(out, field, in.readString().toStdString());
        break;
      case kObject:
        CopyObject(in, access.MutableMessage(out, field));
        break;
      case kList:
        for (int left = in.ReadCount(); left > 0; --left)
          CopyObject(in, access.AddMessage(out, field));
        break;
      default:
        Reader::Fail("The samples hold no such value");
    }
  }
}

template <class Proto>
std::string Translate(const QByteArray& message) {
  Reader in(message);
  in.readByte();  // The version.
  in.readInt();   // The root id.
  Proto translated;
  CopyBody(in, &translated);
  return translated.SerializeAsString();
}

/// The processor time of this thread, which a busy machine disturbs less than the wall clock.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <class Decode>
double TimeOf(int decodes, const Decode& decode) {
  const double start = ThreadSeconds();
  for (int n = 0; n < decodes; ++n) decode();
  return ThreadSeconds() - start;
}

/// Each repetition is one round, in which both parsers take turns of about a millisecond on the
/// same content, so that a change in the machine's load falls on both alike. Below 1, the ratio
/// favours our codec.
template <class Dto, class Proto>
void Compare(const std::string& name, const QByteArray& message) {
  constexpr int kTurns = 40;
  const std::string translated = Translate<Proto>(message);
  const auto ours = [message] {
    benchmark::DoNotOptimize(PruvelHelper::deserialize<Dto>(message));
  };
  const auto theirs = [translated] {
    Proto parsed;
    if (!parsed.ParseFromString(translated)) Reader::Fail("The parse failed");
    benchmark::DoNotOptimize(parsed);
  };
  const int per_turn = std::max(1, static_cast<int>(1e-3 / (TimeOf(100, ours) / 100)));
  benchmark::RegisterBenchmark(name.c_str(),
                               [=](benchmark::State& state) {
                                 for (auto _ : state) {
                                   double our_time = 0, their_time = 0;
                                   // Taken in turns A B B A, so that neither always follows the
                                   // other.
                                   for (int turn = 0; turn < kTurns; ++turn) {
                                     if (turn % 2 == 0) {
                                       our_time += TimeOf(per_turn, ours);
                                       their_time += TimeOf(per_turn, theirs);
                                     } else {
                                       their_time += TimeOf(per_turn, theirs);
                                       our_time += TimeOf(per_turn, ours);
                                     }
                                   }
                                   const double decodes = static_cast<double>(kTurns) * per_turn;
                                   state.counters = {{"pruvel_us", our_time / decodes * 1e6},
                                                     {"protobuf_us", their_time / decodes * 1e6},
                                                     {"ratio", our_time / their_time}};
                                 }
                               })
      ->Iterations(1)
      ->Apply(InRounds)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace tavlin

int main(int argc, char** argv) {
  using namespace tavlin;
  benchmark::Initialize(&argc, argv);
  Compare<dto::GameDataWithReplayResponseDto, proto::GameDataWithReplayResponseDto>(
      "FullBoardGame", FullBoardGame());
  Compare<dto::ListGameResponseDto, proto::ListGameResponseDto>("ListOf200Games", ListOf200Games());
  benchmark::RunSpecifiedBenchmarks();
}
