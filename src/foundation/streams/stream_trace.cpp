#include "foundation/streams/stream_trace.h"

#include "engine/core/log.h"
#include "foundation/services/type_name.h"

namespace tavlin {

void TraceStreamEvent(const std::type_info& origin, const char* event) {
  Log::Info("[{0}] {1}", FullTypeName(origin), event);
}

}  // namespace tavlin
