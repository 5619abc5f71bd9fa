/*
 * Turns the platform's look-ups, which answer through callbacks, into results that a routine can
 * await. Each look-up has its own promise, which takes either the value or an error with the
 * platform's message.
 */
#include "analytics/library/runtime/android.h"

#include <mutex>

#include "engine/core/wiring.h"
#include "platform/system/device_identifiers.h"

namespace tavlin::analytics::Android {
namespace {

using Kind = IDeviceIdentifiers::Kind;

Pending<OptionalText> LookUp(Kind kind) {
  // Shared by both callbacks, so it lives until the platform has let go of the two, even if nobody
  // awaits the result any more.
  struct FirstOutcome {
    std::once_flag once;
    std::promise<OptionalText> promise;
  };
  const auto outcome = std::make_shared<FirstOutcome>();
  Pending pending(outcome->promise.get_future());
  Wiring::Get<IDeviceIdentifiers>().LookUp(
      kind,
      [outcome](const OptionalText& value) {
        // Setting a promise twice throws, so the flag, common to success and failure, lets the
        // first answer win and ignores later ones.
        std::call_once(outcome->once, [&] { outcome->promise.set_value(value); });
      },
      [outcome](const QString& message) {
        std::call_once(outcome->once, [&] {
          outcome->promise.set_exception(std::make_exception_ptr(Error(message)));
        });
      });
  return pending;
}

}  // namespace

OptionalText GetAndroidId() { return Wiring::Get<IDeviceIdentifiers>().GetAndroidId(); }
Pending<OptionalText> GetAppSetIdAsync() { return LookUp(Kind::kAppSetId); }
Pending<OptionalText> GetGaidAsync() { return LookUp(Kind::kGaid); }
Pending<OptionalText> GetAmidAsync() { return LookUp(Kind::kAmid); }
Pending<OptionalText> GetPersistentUuidAsync() { return LookUp(Kind::kPersistentUuid); }

}  // namespace tavlin::analytics::Android
