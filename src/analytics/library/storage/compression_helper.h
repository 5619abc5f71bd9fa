#pragma once

#include <QByteArray>

/// The gzip format, in which batches are stored and sent.
namespace tavlin::analytics::CompressionHelper {

QByteArray Compress(const QByteArray& bytes);

/// Whether the bytes begin as a gzip member does.
bool Check(const QByteArray& bytes);

}  // namespace tavlin::analytics::CompressionHelper
