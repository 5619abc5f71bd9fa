#pragma once

#include <QByteArray>

#include "analytics/library/batch/records.h"

namespace tavlin::analytics {

/// Serialises batches, all through one builder that keeps its memory.
class BatchPacker {
 public:
  QByteArray Pack(const BatchT& batch);

 private:
  static constexpr size_t kInitialCapacity = 20'480;

  flatbuffers::FlatBufferBuilder fbb_{kInitialCapacity};
};

}  // namespace tavlin::analytics
