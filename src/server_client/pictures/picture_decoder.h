#pragma once

#include <QByteArray>
#include <QImage>

namespace tavlin {

/// The longest side, in pixels, of a picture that is decoded.
inline constexpr int kMaxPictureSide = 4096;

/// Decodes bytes from outside. The result is null unless they are a PNG or JPEG of a sane size.
QImage DecodePicture(const QByteArray& bytes);

}  // namespace tavlin
