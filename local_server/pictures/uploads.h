#pragma once

#include <QByteArray>

#include <cstdint>

// What the server keeps of a player's own picture.
namespace tavlin::server {

inline constexpr qsizetype kLargestPicture = 2 << 20;
/// Of an uploaded picture, which takes four bytes a pixel once decoded: sixteen times what the app
/// sends (512 × 512), and 16 MB decoded.
inline constexpr int64_t kMostPicturePixels = 2048 * 2048;

/// Refuses, with its reason, bytes that are not one whole JPEG or PNG within kLargestPicture
/// bytes and kMostPicturePixels. It decodes the picture, which takes milliseconds.
void CheckPicture(const QByteArray& bytes);

/// The content type of a picture that CheckPicture took.
QByteArray PictureType(const QByteArray& bytes);

}  // namespace tavlin::server
