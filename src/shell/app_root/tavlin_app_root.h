#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "foundation/services/service_repository.h"
#include "protocol/dto/dto_fwd.h"
#include "shell/app_root/login_error_type.h"
#include "shell/levels/view_constants.h"

namespace tavlin {

class AuthService;
class GameLauncherService;
class IAppAccount;
class IErrorResponseHandler;
class ITavlinAppDelegate;
class Player;
class TavlinPushNotification;
class ViewLoaderManager;

/// The hub between the engine, the services and the screens, which lives as long as the process.
/// It starts the services, opens levels and the app-wide popups, and passes the login, pauses and
/// push notifications on to the current screen. The features hear from it through `FeatureEvents`.
class TavlinAppRoot : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* viewCanvasRootObject MEMBER viewCanvasRootObject_)
  Q_PROPERTY(QQuickItem* splash MEMBER splash_)

 public:
  static constexpr auto PopupNetwork0Key = "popupNetwork0";
  static constexpr auto KEY_EXIT_POPUP = "Exit";

  /// Null until the start-up scene exists.
  static TavlinAppRoot* Root();

  // Levels.
  void SwitchToLevel(const QString& viewName, const ViewConstants::LoadOptions& opts = {});
  /// `initParamsStr` reads "key=value&key=value".
  void SwitchToLevel(const QString& viewName, const QString& initParamsStr,
                     const ViewConstants::LoadOptions& opts = {});
  void SwitchToLevel(const QString& viewName, LoadFailedHandler loadFailedHandler,
                     const std::optional<LevelParams>& initParams,
                     const ViewConstants::LoadOptions& opts = {});
  /// These two close every popup first.
  void GoBack();
  void GoBackTo(const QString& oNameLevel);
  void ClearLevelHistory();
  /// Null when there is none.
  QString GetPreviousLevelName() const;
  QString GetCurrentLevelName() const;
  SceneObject* CurrentView() const;
  /// A screen has started: takes the splash away.
  void BeginView();
  /// The first screen after a login: the game whose notification launched the app, else "Home".
  void SwitchToEntryView();
  /// Calls `onNext` once, with whether it has started a game.
  void TryToApplyStartNotification(std::function<void(bool)> onNext);

  // App-wide popups.
  void ShowNoNetworkPopup(std::function<void()> onRetry);
  void HideNoNetworkPopup();
  void SetApplicationVersionNotSupported();
  /// Asks first.
  void Quit();

  /// Hands a server error to the app-wide handler.
  void OnResponseError(const std::shared_ptr<dto::ErrorResponseDto>& error);
  void OnRemoteNotificationReceived(const TavlinPushNotification& notification);
  /// Whether the link is accepted: only "invite" is, and only while somebody is logged in.
  bool OnDeepLink(const QString& method, const QStringList& parameters);
  void DelayedAction(double delay, std::function<void()> action);
  static void StartAnalyticsSession();

  ITavlinAppDelegate* AppDelegate() const;
  void SetAppDelegate(ITavlinAppDelegate* delegate);
  tavlin::ViewLoaderManager* ViewLoaderManager() const { return viewLoaderDelegate_.get(); }

  /// These three are null until the services are ready.
  IErrorResponseHandler* ErrorResponseHandler() const;
  GameLauncherService* GameLauncher() const { return gameLauncherService_.get(); }
  /// A template, so that only a caller needs the service's header.
  template <typename T = tavlin::AuthService>
  T* AuthService() const {
    return ServiceRepository::TryGetService<T>();
  }

  /// False until the services are ready.
  bool IsUserLogged() const;

  void SetGameLauncher(std::shared_ptr<GameLauncherService> launcher) {
    gameLauncherService_ = std::move(launcher);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnInitReady();
  void RunIntro();
  Routine OpenHomeWhenStranded();

  void BeginStartup();
  bool CheckForVersionUpdate();
  void CheckLoginStatus();
  void HandleLoginSuccess(const Player& player);
  void HandleLoginFailed(LoginErrorType type, const std::shared_ptr<dto::ErrorResponseDto>& error);
  void OnLogoutSuccess();
  void UpdatePlayerData();
  void UpdateRemoteData();

  void CatchUpAfterPause(double duration);
  void RetryRefusedVersion();
  void OpenStorePage();

  SceneObject* viewCanvasRootObject_ = nullptr;
  SceneObject* splash_ = nullptr;
  IAppAccount* authService_ = nullptr;
  std::shared_ptr<tavlin::ViewLoaderManager> viewLoaderDelegate_;
  std::shared_ptr<GameLauncherService> gameLauncherService_;
  bool appPaused_ = false;
  double lastAppPauseStartTime_ = 0;
  bool applicationVersionNotSupported_ = false;
};

}  // namespace tavlin
