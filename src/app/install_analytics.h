#pragma once

namespace tavlin {

/// Starts Firebase's dependency check and the event logger, and hands the logger to the game's
/// analytics service. Call it once the platform is wired and the settings are final: by default
/// the collector is the game server.
void InstallAnalytics();

}  // namespace tavlin
