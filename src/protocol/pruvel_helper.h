#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

#include "protocol/pruvel/errors.h"
#include "protocol/pruvel/schema.h"

class QIODevice;

namespace tavlin {

/// Reads and writes Pruvel messages, the binary format of the game server's replies. Every failure
/// is a `PruvelError`; a decode that returns never yields null. Safe on any thread and any input.
class PruvelHelper {
 public:
  template <class T>
  static std::shared_ptr<T> deserialize(QByteArrayView bytes) {
    return std::static_pointer_cast<T>(deserialize(bytes, T::kSchema));
  }
  static std::shared_ptr<void> deserialize(QByteArrayView bytes, const pruvel::Schema& type);

  /// Consumes the rest of the stream.
  template <class T>
  static std::shared_ptr<T> deserializeFromStream(QIODevice& stream) {
    return deserialize<T>(ReadStream(stream));
  }

  template <class T>
  static std::shared_ptr<T> deserializeFromFile(const QString& file_name) {
    return deserialize<T>(ReadFile(file_name));
  }

  template <class T>
  static QByteArray serialize(const T& object) {
    return Encode(&object, T::kSchema);
  }

  /// Returns the stream's length afterwards.
  template <class T>
  static qint64 serializeToStream(const T& object, QIODevice& stream) {
    return WriteStream(serialize(object), stream);
  }

  /// Creates or replaces the file, and returns its length.
  template <class T>
  static qint64 serializeToFile(const T& object, const QString& file_name) {
    return WriteFile(serialize(object), file_name);
  }

  /// Whether the message announces a `T`. Never throws and does not look at the body, so it tells
  /// an error reply from a result without the price of a failed decode.
  template <class T>
  static bool Holds(QByteArrayView bytes) {
    return Holds(bytes, T::kSchema);
  }

 private:
  static bool Holds(QByteArrayView bytes, const pruvel::Schema& type);
  static QByteArray Encode(const void* object, const pruvel::Schema& type);
  static QByteArray ReadStream(QIODevice& stream);
  static QByteArray ReadFile(const QString& file_name);
  static qint64 WriteStream(const QByteArray& bytes, QIODevice& stream);
  static qint64 WriteFile(const QByteArray& bytes, const QString& file_name);
};

}  // namespace tavlin
