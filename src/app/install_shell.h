#pragma once

#include <QString>

namespace tavlin {

/// Gives the layers below the shell their way to its popups, spinners and levels, and wires the
/// desktop's push facilities unless a test has its own. The settings must be final.
void InstallShell(const QString& launch_notification);

}  // namespace tavlin
