#include "protocol/pruvel/text_decoder.h"

#include <QStringDecoder>

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tavlin::pruvel {
namespace {

/// Small, because one string that is kept holds its whole block.
constexpr qsizetype kBlockSize = 480;

/// Most texts of a game are single tiles, which need no memory at all.
QString Tile(char letter) {
  static constexpr char16_t kAlphabet[] =
      u"A\0B\0C\0D\0E\0F\0G\0H\0I\0J\0K\0L\0M\0N\0O\0P\0Q\0R\0S\0T\0U\0V\0W\0X\0Y\0Z";
  return QString::fromRawData(reinterpret_cast<const QChar*>(&kAlphabet[2 * (letter - 'A')]), 1);
}

/// Copies the bytes as characters, and returns whether that was right: whether they were ASCII.
bool Widen(QByteArrayView bytes, char16_t* out) {
  // Compilers vectorise a loop of fixed length.
  constexpr qsizetype kStep = 8;
  std::uint64_t seen = 0;
  qsizetype i = 0;
  for (; i + kStep <= bytes.size(); i += kStep) {
    std::uint8_t step[kStep];
    std::memcpy(step, bytes.data() + i, kStep);
    seen |= std::bit_cast<std::uint64_t>(step);
    for (qsizetype k = 0; k < kStep; ++k) out[i + k] = step[k];
  }
  for (; i < bytes.size(); ++i) seen |= out[i] = static_cast<std::uint8_t>(bytes[i]);
  out[i] = u'\0';
  return (seen & 0x8080'8080'8080'8080) == 0;
}

}  // namespace

QString TextDecoder::Decode(QByteArrayView utf8) {
  const qsizetype size = utf8.size();
  if (size == 1 && utf8[0] >= 'A' && utf8[0] <= 'Z') return Tile(utf8[0]);

  if (size < kBlockSize) {
    if (used_ + size >= block_.size()) {
      block_ = QString(kBlockSize, Qt::Uninitialized);
      used_ = 0;
    }
    QString::DataPointer slice = block_.data_ptr();
    slice.ptr += used_;
    slice.size = size;
    if (Widen(utf8, slice.ptr)) {
      used_ += size + 1;
      return QString(std::move(slice));
    }
  }
  // The format has no byte-order mark, so a leading U+FEFF is text.
  using enum QStringDecoder::Flag;
  return QStringDecoder(QStringDecoder::Utf8, Stateless | ConvertInitialBom).decode(utf8);
}

}  // namespace tavlin::pruvel
