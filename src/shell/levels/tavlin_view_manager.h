#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/services/service_repository.h"
#include "shell/app_root/tavlin_app_delegate.h"

namespace tavlin {

class AuthService;
class IErrorResponseHandler;
class ShareConfigService;
class TavlinAppRoot;

enum class ViewManagerState { NOT_INITIALIZED, INITIALIZED, INIT_FAILED, RUNNING };

QString ToString(ViewManagerState state);

/// The base of every screen. Its template, "prefabs/views/<level>", has a `Page` as its root. The
/// screen waits out of view until it calls `SetInitialized`: in `OnStart` or later, since the
/// loader does not listen yet in `OnAwake`. Its parameters arrive between the two.
class TavlinViewManager : public Component, public ITavlinAppDelegate {
  Q_OBJECT
  /// Keeps an initialised screen disabled until it comes into view.
  Q_PROPERTY(bool pauseWhenInitialized MEMBER pauseWhenInitialized)
  /// Objects with an `ISidePanel`, which the back key closes before it leaves the screen.
  Q_PROPERTY(QList<QQuickItem*> sidepanelToUseBack MEMBER sidepanelToUseBack_)

 public:
  static TavlinAppRoot* Application();

  ViewManagerState State() const { return viewManagerState_; }
  /// Only the first report counts.
  void SetInitialized(bool success);
  void SetRunning();

  /// Hands a server error to the error handler, and fails a screen that is still initialising.
  void OnResponseError(const std::shared_ptr<dto::ErrorResponseDto>& error);
  Q_INVOKABLE void PlayClickSound();

  Q_INVOKABLE void OnBackClicked() override;
  void OnPaused(bool paused) override;
  bool OnRemoteNotification(const TavlinPushNotification& notification) override;
  void OnTavlinLoginSuccess() override {}
  void OnTavlinLoginFailed(LoginErrorType type,
                           const std::shared_ptr<dto::ErrorResponseDto>& error) override;
  void SetInitParameters(const LevelParams& initParams) override;

  Event<TavlinViewManager*, ViewManagerState> OnViewStateChanged;
  bool pauseWhenInitialized = false;

 protected:
  virtual void OnAwake() = 0;
  virtual void OnStart() = 0;
  /// False for a key that the screen does not take.
  virtual bool ParseInitParam(const QString& /*key*/, const QString& /*value*/) { return false; }
  /// One of `IDevice`'s two constants.
  virtual int ScreenSleepTimeout() const;

  void Awake() final;
  void Start() final;
  /// Overrides of these two call them.
  void OnEnable() override;
  void OnDestroy() override;

  /// Whether any was shown.
  bool HideSidePanels();

  /// Null when they are not registered. Templates, so that only a caller needs the service's
  /// header.
  template <typename T = AuthService>
  static T* authService() {
    return ServiceRepository::TryGetService<T>();
  }
  template <typename T = ShareConfigService>
  static T* shareConfigService() {
    return ServiceRepository::TryGetService<T>();
  }

  /// The app root's, unless `OnAwake` sets another.
  IErrorResponseHandler* errorResponseHandler_ = nullptr;
  std::optional<LevelParams> initParams_;

 private:
  void OnBackKey();
  void SetState(ViewManagerState state);

  QList<QQuickItem*> sidepanelToUseBack_;
  ViewManagerState viewManagerState_ = ViewManagerState::NOT_INITIALIZED;
};

}  // namespace tavlin
