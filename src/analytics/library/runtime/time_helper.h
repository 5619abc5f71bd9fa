#pragma once

#include "engine/core/clock.h"

namespace tavlin::analytics::TimeHelper {

/// The time stamp of batches and uploads: microseconds since 1970-01-01 00:00:00 UTC.
inline qint64 GetTs() { return Time::UnixMicroseconds(); }

}  // namespace tavlin::analytics::TimeHelper
