/*
 * Hands each line, under one lock, to the tap if there is one, and then to the sink or else to
 * standard error.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/core/log_tap.h"

namespace tavlin::Log {
namespace {

// Recursive, so that a sink or tap may itself log on the same thread without deadlock.
std::recursive_mutex mutex;
Sink current_sink;
Sink current_tap;

QString Describe(const std::exception& exception) {
  QString text = QString::fromUtf8(exception.what());
  try {
    // Does nothing when no exception is nested, which ends the recursion; otherwise the texts join
    // as "outer: inner".
    std::rethrow_if_nested(exception);
  } catch (const std::exception& inner) {
    text += ": " + Describe(inner);
  }
  return text;
}

}  // namespace

Sink SetSink(Sink sink) {
  const std::scoped_lock lock(mutex);
  return std::exchange(current_sink, std::move(sink));
}

void SetTap(Sink tap) {
  const std::scoped_lock lock(mutex);
  current_tap = std::move(tap);
}

void Write(Level level, const QString& line) {
  const std::scoped_lock lock(mutex);
  if (current_tap) current_tap(level, line);
  if (current_sink) return current_sink(level, line);

  // Indexed by the value of `Level`, so the order must match that enumeration.
  static constexpr std::array kNames{"info", "warning", "error", "assertion"};
  std::fprintf(stderr, "%s: %s\n", kNames.at(static_cast<size_t>(level)), qUtf8Printable(line));
}

void Exception(const std::exception& exception) {
  Write(Level::kError, kExceptionPrefix + Describe(exception));
}

}  // namespace tavlin::Log
