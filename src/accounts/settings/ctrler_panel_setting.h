#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "shell/images/raw_image_loader.h"

namespace tavlin {

/// The settings panel. It keeps nothing: each choice goes at once to the service that owns it, and
/// its switches are filled without being announced.
class CtrlerPanelSetting : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* buildInfo MEMBER buildInfo_)
  Q_PROPERTY(tavlin::RawImageLoader* avatarImage MEMBER avatarImage_)
  Q_PROPERTY(tavlin::Label* playerName MEMBER playerName_)
  Q_PROPERTY(QQuickItem* globalAssociation MEMBER globalAssociation_)
  Q_PROPERTY(tavlin::Label* associationText MEMBER associationText_)
  Q_PROPERTY(tavlin::Toggle* soundEffect MEMBER soundEffect_)
  Q_PROPERTY(tavlin::Animator* showLanguageAnimator MEMBER showLanguageAnimator_)
  /// Holds a toggle for each language, named by its code.
  Q_PROPERTY(QQuickItem* languageEntries MEMBER languageEntries_)
  Q_PROPERTY(QQuickItem* languageTick MEMBER languageTick_)
  Q_PROPERTY(QQuickItem* recoveryContainer MEMBER recoveryContainer_)
  Q_PROPERTY(QQuickItem* consentText MEMBER consentText_)
  /// These three are optional.
  Q_PROPERTY(QQuickItem* deleteAccountContainer MEMBER deleteAccountContainer_)
  Q_PROPERTY(tavlin::Toggle* sliderPrivateAccount MEMBER sliderPrivateAccount_)
  Q_PROPERTY(tavlin::Toggle* suggestions MEMBER suggestions_)

 public:
  void RefreshView();

  Q_INVOKABLE void OpenLanguage();
  Q_INVOKABLE void OnLanguageClicked(const QString& locale);
  Q_INVOKABLE void OnSoundEffectToggle(bool on);
  Q_INVOKABLE void OnSuggestionsToggle(bool on);

  Q_INVOKABLE void HandleBtnSupport();
  Q_INVOKABLE void HandleBtnDico();
  Q_INVOKABLE void OnYouConsentClicked();
  Q_INVOKABLE void OnPrivacyPolicyClicked();

  Q_INVOKABLE void OnAppleLogInOrOutClick();
  Q_INVOKABLE void OnGoogleLogInOrOutClick();
  Q_INVOKABLE void OnPrivateAccountToggle(bool on);
  Q_INVOKABLE void OnRecoveryClicked();
  Q_INVOKABLE void OnSignOut();
  Q_INVOKABLE void OnDeleteAccount();

  Q_INVOKABLE void OnBuildInfoClick();
  /// Sends a crash report or, with debug tools, offers to wipe the local data.
  Q_INVOKABLE void OnBuildInfoLongPress();

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// Sets both languages, or the dictionary's alone for a debug code. True when that has changed.
  bool SetLanguage(const QString& locale);
  Toggle* FindLanguageToggle(const QString& locale) const;
  void PlayValidateAnimation(const QString& locale);
  void RefreshRecovery();
  void OnIsPrivateAccountChanged(bool value);

  Label* buildInfo_ = nullptr;
  RawImageLoader* avatarImage_ = nullptr;
  Label* playerName_ = nullptr;
  SceneObject* globalAssociation_ = nullptr;
  Label* associationText_ = nullptr;
  Toggle* soundEffect_ = nullptr;
  Animator* showLanguageAnimator_ = nullptr;
  SceneObject* languageEntries_ = nullptr;
  SceneObject* languageTick_ = nullptr;
  SceneObject* recoveryContainer_ = nullptr;
  SceneObject* consentText_ = nullptr;
  SceneObject* deleteAccountContainer_ = nullptr;
  Toggle* sliderPrivateAccount_ = nullptr;
  Toggle* suggestions_ = nullptr;
};

}  // namespace tavlin
