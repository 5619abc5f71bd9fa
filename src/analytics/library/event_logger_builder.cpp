/*
 * Creates the logger and keeps it in a process-wide slot, which a further call would overwrite.
 */
#include "analytics/library/event_logger_builder.h"

#include "analytics/library/event_logger.h"
#include "engine/core/wiring.h"

namespace tavlin::analytics::EventLoggerBuilder {

std::shared_ptr<IEventLogger> Build(const QString& apiKey, bool isProductionMode,
                                    const QString& userId, const QString& adid) {
  // Has to come before the constructor below, which asks the wiring for a FileSystem.
  Wiring::ProvideDefault<FileSystem, FileSystem>();
  const auto logger = std::make_shared<EventLogger>(apiKey, isProductionMode, userId, adid);
  return Global<std::shared_ptr<IEventLogger>>() = logger;
}

}  // namespace tavlin::analytics::EventLoggerBuilder
