#pragma once

#include <QByteArrayView>
#include <QString>

namespace tavlin::pruvel {

/// Turns the UTF-8 texts of one message into strings. Allocating each on its own would be most of
/// the cost of a decode, so short ones are slices of a shared block. They behave like any other
/// implicitly shared string, and the last of them frees the block.
class TextDecoder {
 public:
  /// Never null. Malformed bytes become U+FFFD.
  QString Decode(QByteArrayView utf8);

 private:
  QString block_;
  qsizetype used_ = 0;
};

}  // namespace tavlin::pruvel
