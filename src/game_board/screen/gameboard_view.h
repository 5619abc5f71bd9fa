#pragma once

#include "shell/levels/tavlin_view_manager.h"
#include "shell/popups/action.h"

namespace tavlin {

class Animator;
class GameboardController;
class GameboardFooterManager;
class Label;
struct ChatPushNotification;

/// Makes groups of controls take the pointer, or lets it pass through them.
void SetGroupsInteractable(const QList<QQuickItem*>& groups, bool interactable);

/// The level "Gameboard": what lies around a game. It has the ways out, the panels of explanation
/// and the open game's push notifications; `GameboardController`, on the same object, has the game.
class GameboardView : public TavlinViewManager {
  Q_OBJECT
  Q_PROPERTY(tavlin::Animator* popupInitialPlay MEMBER popupInitialPlay_)
  Q_PROPERTY(tavlin::Animator* popupAfterVortex MEMBER popupAfterVortex_)
  Q_PROPERTY(tavlin::Animator* popupStarsInfos MEMBER popupStarsInfos_)
  Q_PROPERTY(tavlin::Animator* popupVortexInfos MEMBER popupVortexInfos_)
  Q_PROPERTY(tavlin::Animator* popupNoHintInfos MEMBER popupNoHintInfos_)
  Q_PROPERTY(tavlin::Animator* popupBadWord MEMBER popupBadWord_)
  Q_PROPERTY(tavlin::Label* popupBadWordText MEMBER popupBadWordText_)
  Q_PROPERTY(tavlin::GameboardFooterManager* footer MEMBER footer_)
  Q_PROPERTY(QList<QQuickItem*> gameCanvasGroups MEMBER gameCanvasGroups_)
  Q_PROPERTY(QQuickItem* backButtonRoot MEMBER backButtonRoot_)
  Q_PROPERTY(QQuickItem* resignButtonRoot MEMBER resignButtonRoot_)
  Q_PROPERTY(QQuickItem* highlightedBackButtonRoot MEMBER highlightedBackButtonRoot_)

 public:
  Q_INVOKABLE void OnBackClicked() override;
  void OnPaused(bool paused) override;
  bool OnRemoteNotification(const TavlinPushNotification& notif) override;

  void ShowPopupMessage(const QString& popupKey, const QString& message, Action validAction);
  /// Only right after the tutorial's first word; otherwise `onQuit` never runs.
  void ShowAfterFirstWordPopup(Action onQuit);

  // The panels, of which one shows at a time.
  void ShowPopupAfterVortex() { ShowPopup(popupAfterVortex_, /*interactable=*/true); }
  Q_INVOKABLE void ShowPopupStarsInfos() { ShowPopup(popupStarsInfos_, /*interactable=*/true); }
  Q_INVOKABLE void ShowPopupVortexInfos() { ShowPopup(popupVortexInfos_, /*interactable=*/true); }
  void ShowPopupNoHintInfos() { ShowPopup(popupNoHintInfos_, /*interactable=*/false); }
  /// `HidePopupBadWord` runs the action.
  void ShowPopupBadWord(const QString& message, Action action);
  void HidePopupBadWord();
  Q_INVOKABLE void HideCurrentPopup();
  void SetGameInteractable(bool interactable);

  void ShowBackButtonWithAnim();
  void HighlightBackButton();

  Q_INVOKABLE void HandleButtonMyProfile();
  Q_INVOKABLE void HandleButtonOpponentProfile();

 protected:
  void OnAwake() override;
  void OnStart() override;
  bool ParseInitParam(const QString& key, const QString& val) override;
  int ScreenSleepTimeout() const override;

 private:
  GameboardController& controller() const;
  void ConfigureButtons();
  void HandleOnViewStateChanged(TavlinViewManager* view, ViewManagerState state);
  void ShowPopup(Animator* panel, bool interactable);
  void ShowPopupInitialPlay();
  static void ShowPopupEditName();
  static void ReopenProfileInEdit();
  QString RoomId() const;
  /// Only the answer to the latest request is shown; `failed` runs when the server cannot be asked.
  void RequestChatCount(std::function<void()> failed = {});
  void OnChatNotification(const ChatPushNotification& chat);

  Animator* popupInitialPlay_ = nullptr;
  Animator* popupAfterVortex_ = nullptr;
  Animator* popupStarsInfos_ = nullptr;
  Animator* popupVortexInfos_ = nullptr;
  Animator* popupNoHintInfos_ = nullptr;
  Animator* popupBadWord_ = nullptr;
  Label* popupBadWordText_ = nullptr;
  GameboardFooterManager* footer_ = nullptr;
  QList<QQuickItem*> gameCanvasGroups_;
  SceneObject* backButtonRoot_ = nullptr;
  SceneObject* resignButtonRoot_ = nullptr;
  SceneObject* highlightedBackButtonRoot_ = nullptr;

  Action onBadWord_;
  bool showExitButtons_ = false;
  bool unanimated_ = false;
  int chatCountRequests_ = 0;
};

}  // namespace tavlin
