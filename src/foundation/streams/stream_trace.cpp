#include "foundation/streams/stream_trace.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace tavlin {

void TraceStreamEvent(const std::type_info& origin, const char* event) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(origin.name(), nullptr, nullptr, nullptr), std::free);
  Log::Info("[{0}] {1}", QString(name ? name.get() : origin.name()), QString(event));
}

}  // namespace tavlin
