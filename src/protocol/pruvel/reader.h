#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <type_traits>

#include "protocol/pruvel/text_decoder.h"
#include "protocol/pruvel/wire.h"

namespace tavlin::pruvel {

/// Reads the values of a message that nobody vouches for. It throws `PruvelError` rather than
/// leave its input, believe a length that the input cannot hold, or nest without end.
class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : next_(bytes.begin()), end_(bytes.end()) {}

  [[gnu::always_inline]] std::uint8_t readByte() { return static_cast<std::uint8_t>(*Take(1)); }
  bool readBoolean() { return readByte() != 0; }
  std::int32_t readInt() { return ReadVarInt<std::int32_t>(); }
  std::int64_t readLong() { return ReadVarInt<std::int64_t>(); }
  float readFloat();
  QString readString();

  SerializerId ReadSerializerId() { return SerializerId{readByte()}; }
  /// An integer of up to 32 bits, written by the given serializer.
  std::int32_t ReadWidened(SerializerId serializer);
  /// The number of entries in a list.
  int ReadCount();

  /// Bracket every body. A reader that has thrown is not used again, so they need not pair up then.
  void EnterBody() {
    if (++depth_ > kMaxDepth) Fail("Objects are nested too deeply");
    if (++objects_ > kMaxObjects) Fail("Too many objects");
  }
  void LeaveBody() { --depth_; }

  /// Skips a field whose element id has been read.
  void skipField();
  void SkipBody();

  [[noreturn]] static void Fail(const char* reason);
  [[noreturn]] static void FailWrongKind();

 private:
  [[gnu::always_inline]] const char* Take(qsizetype size) {
    if (size > end_ - next_) Fail("Unexpected end of input");
    next_ += size;
    return next_ - size;
  }

  /// Overlong varints are valid: their shifts wrap around.
  template <class Signed>
  Signed ReadVarInt() {
    using Unsigned = std::make_unsigned_t<Signed>;
    Unsigned zigzag = 0;
    for (unsigned shift = 0;; shift += 7) {
      const Unsigned group = readByte();
      zigzag |= (group & 0x7F) << (shift % (8 * sizeof(Signed)));
      if (group < 0x80) return static_cast<Signed>((zigzag >> 1) ^ -(zigzag & 1));
    }
  }

  QByteArrayView ReadUtf8();
  void SkipObject();

  const char* next_;
  const char* end_;
  int depth_ = 0;
  int objects_ = 0;
  TextDecoder texts_;
};

}  // namespace tavlin::pruvel
