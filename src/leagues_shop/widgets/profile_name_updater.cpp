/*
 * Subscribes to the profile's name event in `Awake` and passes each reported name to the label, or
 * does nothing when no label is set.
 */
#include "leagues_shop/widgets/profile_name_updater.h"

#include "accounts/profile/svc_profile.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

TAVLIN_QML_TYPE(ProfileNameUpdater)

void ProfileNameUpdater::Awake() {
  SvcProfile::Instance().profileNameChanged.Add(this, [this](const QString& name) {
    if (name_) ShowPlayerName(name_, name);
  });
}

}  // namespace tavlin

#include "moc_profile_name_updater.cpp"
