#pragma once

#include <QString>

#include <exception>
#include <functional>

#include "engine/core/format.h"

/// The engine log: standard error by default, usable from any thread. A text without arguments is
/// written as it stands; with arguments it is a pattern for `Format`.
namespace tavlin::Log {

enum class Level { kInfo, kWarning, kError, kAssertion };

using Sink = std::function<void(Level, const QString&)>;

/// Sends the log elsewhere, or back to standard error when `sink` is empty. Returns the old sink.
Sink SetSink(Sink sink);

void Write(Level level, const QString& line);

template <typename First, typename... Rest>
void Write(Level level, const QString& pattern, const First& first, const Rest&... rest) {
  Write(level, Format(pattern, first, rest...));
}

void Info(const QString& text, const auto&... args) { Write(Level::kInfo, text, args...); }
void Warning(const QString& text, const auto&... args) { Write(Level::kWarning, text, args...); }
void Error(const QString& text, const auto&... args) { Write(Level::kError, text, args...); }
void Assertion(const QString& text, const auto&... args) {
  Write(Level::kAssertion, text, args...);
}

/// Logs "Exception: " and the message, followed by those of any nested exceptions.
void Exception(const std::exception& exception);

/// Runs a hook. An exception is logged and ends that hook only.
void Guarded(auto&& hook) {
  try {
    hook();
  } catch (const std::exception& exception) {
    Exception(exception);
  }
}

}  // namespace tavlin::Log
