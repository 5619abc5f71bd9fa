#pragma once

namespace tavlin {

/// Connects the app root's `FeatureEvents` to the services that answer them.
void ConnectFeatures();

}  // namespace tavlin
