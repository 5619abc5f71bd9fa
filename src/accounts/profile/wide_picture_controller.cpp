/*
 * Passes the popup's close request on to SvcProfile, which holds the popup and destroys it.
 */
#include "accounts/profile/wide_picture_controller.h"

#include "accounts/profile/svc_profile.h"
#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE(WidePictureController)

void WidePictureController::Hide() { SvcProfile::Instance().HideWidePicture(); }

}  // namespace tavlin

#include "moc_wide_picture_controller.cpp"
