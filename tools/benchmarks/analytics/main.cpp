// What analytics cost the main thread. The budgets are 5 µs for logging an event, and 1 ms for any
// frame in which a batch is saved or sent.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <ctime>

#include "analytics/library/event_logger_builder.h"
#include "analytics/svc_firebase_analytics.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/tasks.h"
#include "engine/core/wiring.h"
#include "platform/http/http_client.h"
#include "platform/storage/data_folder.h"
#include "platform/system/device.h"
#include "platform/system/device_capacity.h"
#include "platform/system/device_identifiers.h"

namespace tavlin {
namespace {

struct TemporaryFolder final : IDataFolder {
  QString Path() const override { return folder.path(); }

  QTemporaryDir folder;
};

struct PlainDevice final : IDevice {
  QString OperatingSystem() const override { return "Linux debian 12"; }
  QString SystemName() const override { return "Linux debian"; }
  QString SystemVersion() const override { return "12"; }
  QString DeviceModel() const override { return "Benchmark"; }
  QString UniqueIdentifier() override { return QString(32, '1'); }
  QLocale Locale() const override { return {}; }
  QString AppVersion() const override { return "1.0.0"; }
  QString BuildId() const override { return "benchmark"; }
  bool IsInternetReachable() const override { return true; }
  void SetScreenSleepTimeout(int) override {}
};

struct AcceptingCollector final : IHttpClient {
  void Configure(const HttpSettings&) override {}
  HttpTransferId Send(HttpRequest, OnComplete on_complete) override {
    PostToMainThread(std::bind_front(std::move(on_complete), HttpResponse{.status = 200}));
    return ++uploads;
  }
  void Abort(HttpTransferId) override {}
  bool IsBusy() const override { return false; }

  quint64 uploads = 0;
};

/// The library on the real disk, with a clock that moves a tenth of a second a frame.
class Session {
 public:
  Session() {
    Time::UseClock(clock_);
    Wiring::ProvideDefault<IDataFolder, TemporaryFolder>();
    Wiring::ProvideDefault<IDevice, PlainDevice>();
    Wiring::ProvideDefault<IDeviceCapacity, DesktopDeviceCapacity>();
    Wiring::ProvideDefault<IDeviceIdentifiers, DesktopDeviceIdentifiers>();
    Wiring::ProvideDefault<analytics::Deployment, analytics::Deployment>();
    Wiring::Provide<IHttpClient>(collector_);
    SvcFirebaseAnalytics::Instance().Inject(analytics::EventLoggerBuilder::Build("key", true),
                                            std::make_shared<analytics::ParameterListPool>());
  }
  ~Session() { ResetProcess(); }

  void LogEvents(int count) {
    while (count-- > 0) SvcFirebaseAnalytics::Instance().TrackNavigation("Gameboard", "Play");
  }

  void Frame() {
    clock_->Advance(0.1);
    FrameLoop::Instance().Tick(0.1);
  }

  quint64 uploads() const { return collector_->uploads; }

 private:
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>(QDateTime({2026, 1, 1}, {}));
  std::shared_ptr<AcceptingCollector> collector_ = std::make_shared<AcceptingCollector>();
};

/// Seconds on `clock` that `work` takes.
double Measure(clockid_t clock, auto work) {
  const auto now = [clock] {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  };
  const double start = now();
  work();
  return now() - start;
}

void LogEvent(benchmark::State& state) {
  constexpr int kEventsPerFrame = 10;
  Session session;
  for (auto _ : state) {
    const double seconds = Measure(CLOCK_MONOTONIC, [&] { session.LogEvents(kEventsPerFrame); });
    state.SetIterationTime(seconds / kEventsPerFrame);
    session.Frame();
    WaitForWorkers();
  }
}
BENCHMARK(LogEvent)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Four events a frame fill a batch to its size limit between two saves. The longest frame is in the
// thread's own time, which a busy machine does not stretch.
void SaveAndSendFrame(benchmark::State& state) {
  Session session;
  double longest = 0;
  for (auto _ : state) {
    session.LogEvents(4);
    state.SetIterationTime(Measure(CLOCK_MONOTONIC, [&] {
      longest = std::max(longest, Measure(CLOCK_THREAD_CPUTIME_ID, [&] { session.Frame(); }));
    }));
    WaitForWorkers();
  }
  state.counters["longest_us"] = longest * 1e6;
  state.counters["uploads"] = static_cast<double>(session.uploads());
}
BENCHMARK(SaveAndSendFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavlin

BENCHMARK_MAIN();
