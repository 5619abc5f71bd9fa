/*
 * Makes error handlers that rethrow the stored exception inside `Log::Guarded`, as an
 * exception_ptr cannot be read directly.
 */
#include "engine/streams/observer.h"

#include "engine/core/log.h"

namespace tavlin {

ErrorHandler LogStreamError(QString text) {
  return [text = std::move(text)](std::exception_ptr error) {
    Log::Error(text);
    Log::Guarded([&] { std::rethrow_exception(error); });
  };
}

}  // namespace tavlin
