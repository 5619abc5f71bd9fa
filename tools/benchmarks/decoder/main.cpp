// Decodes the same replies with our codec and with Protocol Buffers' parser. Each round builds
// the objects afresh and frees them, as the client does for every reply. Below 1, the ratios
// printed at the end favour our codec.

#include <benchmark/benchmark.h>

#include <iomanip>
#include <map>
#include <string>
#include <vector>

#include "games.pb.h"
#include "protocol/dto/game.h"
#include "protocol/dto/game_list.h"
#include "protocol/pruvel/reader.h"
#include "protocol/pruvel_helper.h"
#include "sample_replies.h"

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

template <class Dto, class Proto>
void Compare(const std::string& name, const QByteArray& message) {
  benchmark::RegisterBenchmark((name + "/Pruvel").c_str(), [message](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PruvelHelper::deserialize<Dto>(message));
  });
  const std::string translated = Translate<Proto>(message);
  benchmark::RegisterBenchmark((name + "/Protobuf").c_str(), [translated](benchmark::State& state) {
    for (auto _ : state) {
      if (!Proto().ParseFromString(translated)) state.SkipWithError("The parse failed");
    }
  });
}

/// Adds, after the table, how long our codec takes per reply as a share of the other's time.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  /// Without colours, which the library's own reporter drops too when its output is no terminal.
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions, the median stands for them all.
      const bool aggregate = run.run_type == Run::RT_Aggregate;
      if (run.error_occurred || (aggregate && run.aggregate_name != "median")) continue;
      cpu_times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, ours] : cpu_times_) {
      const std::string sample = name.substr(0, name.rfind('/'));
      const auto theirs = cpu_times_.find(sample + "/Protobuf");
      if (name != sample + "/Pruvel" || theirs == cpu_times_.end()) continue;
      GetOutputStream() << sample << ": Pruvel/Protobuf CPU time " << std::fixed
                        << std::setprecision(2) << ours / theirs->second << '\n';
    }
  }

 private:
  std::map<std::string, double> cpu_times_;
};

}  // namespace
}  // namespace tavlin

int main(int argc, char** argv) {
  using namespace tavlin;
  benchmark::Initialize(&argc, argv);
  Compare<dto::GameDataWithReplayResponseDto, proto::GameDataWithReplayResponseDto>(
      "FullBoardGame", FullBoardGame());
  Compare<dto::ListGameResponseDto, proto::ListGameResponseDto>("ListOf200Games", ListOf200Games());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
