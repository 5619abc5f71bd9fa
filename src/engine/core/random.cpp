/*
 * Draws everything from one generator behind a mutex, so a seed fixes the results as long as the
 * draws keep their order.
 */
#include "engine/core/random.h"

#include <QRandomGenerator>

#include <array>
#include <mutex>

namespace tavlin::Random {
namespace {

std::mutex mutex;
QRandomGenerator generator = QRandomGenerator::securelySeeded();

}  // namespace

void Seed(quint32 seed) {
  const std::scoped_lock lock(mutex);
  generator.seed(seed);
}

int Range(int min, int max) {
  const std::scoped_lock lock(mutex);
  return min < max ? generator.bounded(min, max) : min;
}

// Must not lock here: `Value` does, and the mutex is not recursive.
double Range(double min, double max) { return min + (max - min) * Value(); }

double Value() {
  const std::scoped_lock lock(mutex);
  return generator.generateDouble();
}

QUuid Guid() {
  std::array<char, 16> bytes;
  for (char& byte : bytes) byte = static_cast<char>(Range(0, 256));
  // Sets the version bits, so 0xAB becomes 0x4B; the next line sets the variant, turning 0xFF into
  // 0xBF.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
  return QUuid::fromRfc4122(QByteArrayView(bytes.data(), bytes.size()));
}

}  // namespace tavlin::Random
