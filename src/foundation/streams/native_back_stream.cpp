#include "foundation/streams/native_back_stream.h"

#include "engine/input/pointer.h"
#include "engine/streams/operators.h"
#include "engine/streams/sources.h"
#include "foundation/streams/stream_trace.h"

namespace tavlin {

NativeBackStream::NativeBackStream()
    : Stream(Streams::Share(
          Traced(Streams::Where(Streams::EveryUpdate(), [](Unit) { return Input::BackPressed(); }),
                 typeid(NativeBackStream)))) {}

}  // namespace tavlin
