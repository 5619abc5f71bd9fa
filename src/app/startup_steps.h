#pragma once

namespace tavlin {

/// Provides the `StartupPlan`: which service starts in which step.
void InstallStartupSteps();

}  // namespace tavlin
