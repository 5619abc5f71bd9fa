/*
 * Forwards lines to the attached behaviour, which queues them until the main thread writes them.
 */
#include "analytics/library/runtime/log_helper.h"

#include <QPointer>

#include "analytics/library/runtime/analytics_behaviour.h"
#include "engine/core/format.h"
#include "engine/core/global.h"

namespace tavlin::analytics::LogHelper {
namespace {

// A QPointer turns null when its object is destroyed, so later lines are dropped instead of
// reaching a dead behaviour.
QPointer<AnalyticsBehaviour>& Attached() { return Global<QPointer<AnalyticsBehaviour>>(); }

}  // namespace

void Attach(AnalyticsBehaviour* behaviour) { Attached() = behaviour; }

void Log(const QString& text) {
  if (Attached()) Attached()->Log({text});
}

void LogWarning(const QString& text) {
  if (Attached()) Attached()->LogWarning({text});
}

void LogError(const QString& text) {
  if (Attached()) Attached()->LogError({text});
}

void LogException(std::exception_ptr exception, const QString& text) {
  if (Attached()) Attached()->LogException(std::move(exception), text);
}

// The error is created without being thrown, and the text serves both as its message and as the
// logged line.
void LogException(const QString& text) { LogException(std::make_exception_ptr(Error(text)), text); }

}  // namespace tavlin::analytics::LogHelper
