#pragma once

#include <memory>

#include "analytics/library/i_event_logger.h"

namespace tavlin::analytics {

/// What the library needs to know about the build it runs in. Wire it before `Build`.
struct Deployment {
  QString application_identifier;
  /// The collectors' base addresses, without a trailing slash.
  QString production_url;
  QString development_url;
};

namespace EventLoggerBuilder {

/// Makes the one logger of the process, which starts to save and send at once.
std::shared_ptr<IEventLogger> Build(const QString& apiKey, bool isProductionMode,
                                    const QString& userId = {}, const QString& adid = {});

}  // namespace EventLoggerBuilder
}  // namespace tavlin::analytics
