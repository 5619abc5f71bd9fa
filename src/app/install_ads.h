#pragma once

namespace tavlin {

/// Sets up advertising from the deployment settings, over the desktop's placeholder ads unless a
/// test has wired an `IMediationSdk` of its own. Comes after `InstallPlatform`.
void InstallAds();

}  // namespace tavlin
