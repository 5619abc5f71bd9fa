#pragma once

namespace tavlin {

/// Lets the foundation reach the picture loader and the inventory. Each service is still made only
/// at its first use.
void InstallServerClient();

}  // namespace tavlin
