/*
 * Turns the revenue histories into the bytes of their file and back, with revenues as fixed-point
 * integers. Serialize and ReadEntry must agree on the order, width and byte order of the fields,
 * so a change to one needs the same change in the other and a new Version. Short or repeated data
 * throws while reading, and Deserialize then returns the entries completed so far.
 */
#include "ads/config/ceiling_data_serialization.h"

#include <QDataStream>
#include <QDir>

#include <cmath>
#include <limits>

#include "ads/contracts/ad_exception.h"
#include "engine/core/log.h"
#include "platform/storage/private_file.h"

namespace tavlin {
namespace {

constexpr double kPrecision = CeilingDataSerialization::Precision;

qint32 ToFixedPoint(double revenue) {
  using Limits = std::numeric_limits<qint32>;
  // The cast drops what lies beyond five decimals: 0.0123456 becomes 1234 and reads back as
  // 0.01234. Storable's upper limit scales to 2^31, one more than qint32 holds, hence the second
  // clamp.
  return static_cast<qint32>(std::clamp<double>(
      CeilingDataSerialization::Storable(revenue) * kPrecision, Limits::min(), Limits::max()));
}

template <typename T>
T Read(QDataStream& in) {
  T value{};
  in >> value;
  // Checked after each value, so a caller never goes on with a half-read one.
  if (in.status() != QDataStream::Ok) throw AdException("The ceiling data is cut short");
  return value;
}

void ReadEntry(QDataStream& in, CeilingDataMap& data) {
  CeilingData entry{.AdType = static_cast<CeilingData::AdTypeEnum>(Read<quint8>(in))};
  // A key that is cut short leaves nothing for the next read.
  const QString ad_unit = QString::fromUtf8(in.device()->read(Read<quint16>(in)));
  entry.DisplayCount = Read<quint64>(in);
  entry.BidHistory.resize(Read<quint8>(in));
  for (double& revenue : entry.BidHistory) revenue = Read<qint32>(in) / kPrecision;
  // The entry is added only when complete, so one that is cut short leaves no trace. For a
  // repeated id the first entry stays.
  if (!data.emplace(ad_unit, std::move(entry)).second) {
    throw AdException(Format("The ceiling data lists {0} twice", ad_unit));
  }
}

}  // namespace

double CeilingDataSerialization::Storable(double revenue) {
  constexpr double kLimit = 0x1p31 / kPrecision;
  // NaN is tested apart because clamp would pass it through. The limit is 2^31 / 100000 =
  // 21474.83648, which is also what infinity becomes.
  return std::isnan(revenue) ? 0 : std::clamp(revenue, -kLimit, kLimit);
}

std::optional<QByteArray> CeilingDataSerialization::Serialize(const CeilingDataMap& data) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << Version;
  for (const auto& [ad_unit, entry] : data) {
    const QByteArray key = ad_unit.toUtf8();
    // One id over 65535 bytes makes the whole result absent, so SerializeToFile leaves the
    // existing file as it is.
    if (!std::in_range<quint16>(key.size())) return {};
    const auto count = static_cast<quint8>(std::min<size_t>(entry.BidHistory.size(), 255));
    out << static_cast<quint8>(entry.AdType) << static_cast<quint16>(key.size());
    // Raw, because streaming the QByteArray would put a length field of its own in front.
    out.writeRawData(key.constData(), static_cast<int>(key.size()));
    out << entry.DisplayCount << count;
    for (size_t i = 0; i < count; ++i) out << ToFixedPoint(entry.BidHistory[i]);
  }
  return bytes;
}

CeilingDataMap CeilingDataSerialization::Deserialize(const QByteArray& bytes) {
  CeilingDataMap data;
  QDataStream in(bytes);
  in.setByteOrder(QDataStream::LittleEndian);
  // The version is read outside the guard, so empty input is caught first; Read would throw on it.
  if (bytes.isEmpty() || Read<quint8>(in) != Version) return data;
  Log::Guarded([&] {
    while (!in.atEnd()) ReadEntry(in, data);
  });
  return data;
}

void CeilingDataSerialization::SerializeToFile(const CeilingDataMap& data) const {
  const auto bytes = Serialize(data);
  if (!bytes) return;
  if (!QDir().mkpath(QFileInfo(path_).path()) || !WritePrivateFile(path_, *bytes)) {
    QFile::remove(path_);
  }
}

CeilingDataMap CeilingDataSerialization::DeserializeFromFile() const {
  QFile file(path_);
  if (file.open(QIODevice::ReadOnly)) return Deserialize(file.readAll());
  // A missing file just means no history yet; only one that exists and can't be opened is logged.
  if (file.exists()) {
    Log::Exception(AdException(Format("Cannot read {0}: {1}", path_, file.errorString())));
  }
  return {};
}

}  // namespace tavlin
