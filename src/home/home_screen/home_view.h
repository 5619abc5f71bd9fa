/*
 * Declares the home screen, whose toggles, templates and containers are filled in from QML. A
 * toggle calls its ActivateSubpanel method, which builds or reuses a panel through ShowPanel() and
 * makes it the single current one. The gifts panel is held apart from these, since it opens beside
 * a tab and does not replace it. A tab wanted at start waits in forcedPanel_ until the level runs.
 */
#pragma once

#include <QQmlComponent>

#include "engine/ui/toggle.h"
#include "shell/levels/tavlin_view_manager.h"

namespace tavlin {

/// The level "Home", the hub of the app: the tabs for games, profile and settings, and the gifts
/// panel beside them. Each panel is built when it is first shown.
class HomeView : public TavlinViewManager {
  Q_OBJECT
  Q_PROPERTY(tavlin::Toggle* partyToggle MEMBER partyToggle_)
  Q_PROPERTY(tavlin::Toggle* profileToggle MEMBER profileToggle_)
  Q_PROPERTY(tavlin::Toggle* moreToggle MEMBER moreToggle_)
  Q_PROPERTY(QQmlComponent* partyPanel MEMBER partyTemplate_)
  Q_PROPERTY(QQmlComponent* profilePanel MEMBER profileTemplate_)
  Q_PROPERTY(QQmlComponent* morePanel MEMBER moreTemplate_)
  Q_PROPERTY(QQmlComponent* giftsPanel MEMBER giftsTemplate_)
  Q_PROPERTY(QQuickItem* panelContainer MEMBER panelContainer_)
  Q_PROPERTY(QQuickItem* giftsContainer MEMBER giftsContainer_)

 public:
  // These names are also the values of the level's init parameter, so SwitchToSubPanel() must
  // recognise each name that is remembered there.
  static constexpr auto HomeSubpanelPartyName = "party";
  static constexpr auto HomeSubpanelProfileName = "profile";
  static constexpr auto HomeSubpanelMoreName = "more";
  static constexpr auto POPUP_PROFILE_EXPLANATION_KEY = "PopupProfileExplanation";

  Q_INVOKABLE void ActivateSubpanelParty(bool isOn);
  Q_INVOKABLE void ActivateSubpanelProfile(bool isOn);
  Q_INVOKABLE void ActivateSubpanelMore(bool isOn);
  Q_INVOKABLE void ActivateSubpanelGiftRight();
  Q_INVOKABLE void PlayNavToggleSound(bool selected);

  void OnBackClicked() override;
  bool OnRemoteNotification(const TavlinPushNotification& notification) override;

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  bool ParseInitParam(const QString& key, const QString& value) override;

  void SwitchToSubPanel(const QString& name);
  /// True when another panel was shown before.
  bool ShowPanel(QQmlComponent* source);
  void ShowGiftPanelRight();
  bool GamesPanelShown() const {
    // The first test matters: before the games panel is built, panels_.value() gives null, and a
    // null current panel would otherwise compare equal and count as shown.
    return currentPanel_ && currentPanel_ == panels_.value(partyTemplate_);
  }
  void PlayerInventoryUpdated();

  Toggle* partyToggle_ = nullptr;
  Toggle* profileToggle_ = nullptr;
  Toggle* moreToggle_ = nullptr;
  QQmlComponent* partyTemplate_ = nullptr;
  QQmlComponent* profileTemplate_ = nullptr;
  QQmlComponent* moreTemplate_ = nullptr;
  QQmlComponent* giftsTemplate_ = nullptr;
  SceneObject* panelContainer_ = nullptr;
  SceneObject* giftsContainer_ = nullptr;

  // Keyed by template. A panel stays here once built and is only hidden when its tab is left, so
  // it keeps its state.
  QHash<QQmlComponent*, SceneObject*> panels_;
  SceneObject* currentPanel_ = nullptr;
  SceneObject* giftsPanel_ = nullptr;
  // Empty when no tab was asked for, which opens the games tab.
  QString forcedPanel_;
  /// False while the screen sets the toggles itself.
  bool manualNavigation_ = true;
};

}  // namespace tavlin
