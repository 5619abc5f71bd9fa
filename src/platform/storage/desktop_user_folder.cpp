/*
 * Fixes the folder's path once, at construction, and creates nothing on disk.
 */
#include "platform/storage/desktop_user_folder.h"

#include <QStandardPaths>

namespace tavlin {

DesktopUserFolder::DesktopUserFolder()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tavlin") {}

}  // namespace tavlin
