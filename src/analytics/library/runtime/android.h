#pragma once

#include "analytics/library/name_value.h"
#include "analytics/library/runtime/pending.h"

/// The device's identifiers, from the platform's `IDeviceIdentifiers`. A look-up that fails throws
/// an `Error` with the platform's message where it is awaited.
namespace tavlin::analytics::Android {

OptionalText GetAndroidId();
Pending<OptionalText> GetAppSetIdAsync();
Pending<OptionalText> GetGaidAsync();
Pending<OptionalText> GetAmidAsync();
Pending<OptionalText> GetPersistentUuidAsync();

}  // namespace tavlin::analytics::Android
