#pragma once

namespace tavlin {

struct Options;

/// Wires every layer and builds the start-up scene, whose frames then start the services. Throws an
/// `Error` of one line when the data folder, a setting or the local server cannot be used.
void Launch(const Options& options);

}  // namespace tavlin
