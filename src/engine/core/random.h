#pragma once

#include <QUuid>

/// The client's source of chance, which tests seed. Usable from any thread, and not for secrets.
namespace tavlin::Random {

void Seed(quint32 seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
double Range(double min, double max);
/// From 0 up to but not including 1.
double Value();
/// A version 4 GUID.
QUuid Guid();

}  // namespace tavlin::Random
