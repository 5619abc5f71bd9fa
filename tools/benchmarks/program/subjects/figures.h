#pragma once

#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace tavlin {

/// Tells the benchmark a figure; it notes the time of arrival itself.
inline void Report(const char* name, double value = 0) {
  std::printf("%s %f\n", name, value);
  std::fflush(stdout);
}

/// "VmRSS" is the memory in use now and "VmHWM" its peak.
inline double Megabytes(const QString& field) {
  QFile status("/proc/self/status");
  status.open(QIODevice::ReadOnly);
  return QRegularExpression(field + R"(:\s*(\d+))").match(status.readAll()).captured(1).toDouble() /
         1024;
}

}  // namespace tavlin
