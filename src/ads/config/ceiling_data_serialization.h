#pragma once

#include <QByteArray>

#include "ads/config/ceiling_data.h"

namespace tavlin {

/// The file that keeps the revenue histories between runs: a version byte, then for each ad unit
/// its type (1 byte), the length of its id (2) and the id in UTF-8, its display count (8), the
/// number of revenues (1) and each revenue times `Precision` (4). All little-endian.
class CeilingDataSerialization {
 public:
  static constexpr quint8 Version = 1;
  static constexpr double Precision = 100000;

  explicit CeilingDataSerialization(const QString& data_folder)
      : path_(data_folder + "/kestra-cache/ads/c.bin") {}

  const QString& Path() const { return path_; }

  /// A save that fails deletes the file.
  void SerializeToFile(const CeilingDataMap& data) const;
  CeilingDataMap DeserializeFromFile() const;

  /// Absent when an id is too long for the format.
  static std::optional<QByteArray> Serialize(const CeilingDataMap& data);
  /// Damage is logged, and the entries before it are kept. Another version reads as empty.
  static CeilingDataMap Deserialize(const QByteArray& bytes);

  /// `revenue` within the range of the file; 0 for what is not a number.
  static double Storable(double revenue);

 private:
  QString path_;
};

}  // namespace tavlin
