#pragma once

namespace tavlin {

/// Provides the desktop's sign-in, crash reporter and picture picker, and what the layers below the
/// accounts ask of them.
void InstallAccounts();

}  // namespace tavlin
