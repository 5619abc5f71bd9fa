#pragma once

#include <QString>

#include <functional>

namespace tavlin {

class UserPreferenceService;

/// The game's side of the attribution service. It does nothing while no `IAttributionSdk` is wired.
class SvcAdjust {
 public:
  static SvcAdjust& Instance();
  static UserPreferenceService& UserPrefsServices();

  void Init();

  /// Attaches the player and the app's version to everything that is reported, until `Logout`.
  void Login(const QString& uid);
  void Logout();

  /// Calls back in a later frame, and only if the service has an id for this device.
  void GetAdid(std::function<void(const QString& adid)> callback);

  /// An event has one token for each store; this client reports under the Android one.
  void trackEvent(const QString& eventTokenIos, const QString& eventTokenAndroid);
  /// Sends the event once in the life of an installation.
  void trackOneTimeEvent(const QString& eventTokenIos, const QString& eventTokenAndroid);

  /// For the link that led to the installation, which is noted and not followed.
  static void OnDeferredDeeplink(const QString& url);
  /// A link through the service, which credits whoever installs from it to that friend code.
  static QString InviteLink(const QString& friendCode);
};

}  // namespace tavlin
