#pragma once

#include <QString>

#include <exception>

namespace tavlin::analytics {

class AnalyticsBehaviour;

/// The library's log, for any thread. Lines are dropped while no behaviour is attached.
namespace LogHelper {

/// Main thread only, and before any worker logs.
void Attach(AnalyticsBehaviour* behaviour);

void Log(const QString& text);
void LogWarning(const QString& text);
void LogError(const QString& text);
void LogException(std::exception_ptr exception, const QString& text);
/// Logs a new error that carries `text`.
void LogException(const QString& text);

}  // namespace LogHelper
}  // namespace tavlin::analytics
