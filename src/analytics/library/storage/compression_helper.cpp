/*
 * Packs bytes into a gzip stream in a single zlib call and recognizes such streams by their first
 * two bytes.
 */
#include "analytics/library/storage/compression_helper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <QScopeGuard>

#include "engine/core/format.h"

namespace tavlin::analytics::CompressionHelper {

QByteArray Compress(const QByteArray& bytes) {
  // Adding 16 to the window size makes zlib write a gzip header and trailer instead of its own.
  constexpr int kGzipWindow = MAX_WBITS + 16;
  constexpr int kDefaultMemoryLevel = 8;
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("The compressor cannot start");
  }
  const auto release = qScopeGuard([&] { deflateEnd(&stream); });

  // Room for the worst case, so that one call with Z_FINISH can complete the stream; the surplus
  // is cut off afterwards.
  QByteArray compressed(deflateBound(&stream, bytes.size()), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.constData());
  stream.avail_in = bytes.size();
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = compressed.size();
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error("The compressor failed");
  compressed.truncate(stream.total_out);
  return compressed;
}

bool Check(const QByteArray& bytes) { return bytes.startsWith("\x1F\x8B"); }

}  // namespace tavlin::analytics::CompressionHelper
