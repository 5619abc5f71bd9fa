#pragma once

#include "engine/core/format.h"

namespace tavlin {

/// Two integers, such as the column and the row of a cell. Its arithmetic wraps around.
struct Vector2I {
  friend bool operator==(const Vector2I&, const Vector2I&) = default;
  friend Vector2I operator+(Vector2I a, Vector2I b) {
    return {static_cast<int>(qint64{a.x} + b.x), static_cast<int>(qint64{a.y} + b.y)};
  }
  friend size_t qHash(Vector2I vector, size_t seed = 0) {
    return ::qHash(vector.GetHashCode(), seed);
  }

  bool Equals(const Vector2I& other) const { return *this == other; }
  int GetHashCode() const { return y ^ static_cast<int>(static_cast<quint32>(x) * 397U); }
  QString ToString() const { return Format("({0},{1})", x, y); }

  int x = 0;
  int y = 0;
};

}  // namespace tavlin
