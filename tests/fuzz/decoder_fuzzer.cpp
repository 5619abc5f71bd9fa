// Any input must either decode or fail with a `PruvelError`, and what was decoded must survive
// being written and read again. The first byte picks the class and the rest is the body, which
// spares the fuzzer from guessing root ids.

#include <cstdint>
#include <cstdlib>

#include "tests/protocol/root_schemas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlin;
  if (size == 0) return 0;
  const QByteArrayView input(data, static_cast<qsizetype>(size));
  PruvelHelper::Holds<dto::ErrorResponseDto>(input);

  const pruvel::Schema& type = *test::kRootSchemas[data[0] % test::kRootSchemas.size()];
  QByteArray written;
  try {
    written = test::Rewrite(type, input.sliced(1).toByteArray());
  } catch (const PruvelError&) {
    return 0;
  }
  if (test::Rewrite(type, written) != written) std::abort();
  return 0;
}
