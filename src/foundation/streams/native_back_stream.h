#pragma once

#include "engine/streams/stream.h"

namespace tavlin {

using INativeBackStream = Stream<Unit>;

/// Ticks in each frame in which the back key went down. It polls only while somebody listens.
class NativeBackStream : public INativeBackStream {
 public:
  NativeBackStream();
};

}  // namespace tavlin
