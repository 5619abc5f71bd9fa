#pragma once

#include <QImage>

namespace tavlin {

/// A PNG or JPEG file as a profile picture: upright, square, opaque and small enough to upload.
/// Null for any other file, and for one that is too large to decode safely.
QImage ReadProfilePicture(const QString& path);

}  // namespace tavlin
