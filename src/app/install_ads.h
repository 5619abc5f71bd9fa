#pragma once

class QQuickItem;

namespace tavlin {

/// Sets up advertising from the deployment settings, over the desktop's placeholder ads unless a
/// test has wired an `IMediationSdk` of its own. Comes after `InstallPlatform`.
void InstallAds();

/// Lifts the screens and the popups of `scene` above the banner whenever it shows.
void KeepRoomForBanner(QQuickItem* scene);

}  // namespace tavlin
