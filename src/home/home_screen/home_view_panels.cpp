/*
 * Switches the home screen's tabs and opens its gifts panel. Code changes tabs only by setting
 * toggles; the toggles then call the ActivateSubpanel methods, so a click and a programmed switch
 * take the same path. ShowPanel() reports whether the panel really changed, and analytics and the
 * remembered tab depend on that answer. The remembered name returns through ParseInitParam() when
 * the level is next opened.
 */
#include "analytics/tavlin_events.h"
#include "engine/animation/animator.h"
#include "engine/scene/templates.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_preference_utils.h"
#include "home/gifts/ctrler_gifts_panel_right.h"
#include "home/home_screen/home_view.h"
#include "home/prompts/svc_check_boon.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/levels/side_panel.h"
#include "shell/levels/view_loader_manager.h"
#include "shell/popups/svc_popup.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {
namespace {

constexpr auto kPanelParam = "onPanel";

/// So that going back to the home screen reopens that tab.
void RememberPanel(const char* name) {
  auto* level = ViewLoaderManager::Instance()->CurrentLevel();
  // While the screen is still loading, the current level is the one that it will replace.
  if (level && level->Name == AppGlobals::LEVEL_MENU) level->InitParams[kPanelParam] = name;
}

void ExplainProfileOnce() {
  if (UserPreferenceUtils::HaveSeenMyProfile()) return;
  // Marked as seen before the popup opens, so the explanation is not repeated even if the player
  // never confirms it.
  UserPreferenceUtils::SetHaveSeenMyProfile();
  SvcPopup::Instance().ShowConfirmationMessagePopup(
      HomeView::POPUP_PROFILE_EXPLANATION_KEY, LocaleUtils::Get("Txt.Popup.Profile.Title"),
      LocaleUtils::Get("Txt.Popup.Profile.Explanation"),
      [] { SvcPopup::Instance().ClosePopupImmediatly(HomeView::POPUP_PROFILE_EXPLANATION_KEY); });
}

bool TryHideSidePanel(SceneObject* object) {
  // The object is null as long as the gifts panel has never been opened, and that counts as
  // nothing to hide.
  auto* panel = object ? GetComponent<ISidePanel>(object) : nullptr;
  if (!panel || !panel->IsShown()) return false;
  panel->Hide();
  return true;
}

}  // namespace

bool HomeView::ParseInitParam(const QString& key, const QString& value) {
  // Any other key resets the name to empty, and with it the choice to the games tab.
  forcedPanel_ = key == kPanelParam ? value : QString();
  return true;
}

void HomeView::SwitchToSubPanel(const QString& name) {
  // Setting the toggles would otherwise play the navigation sound as if the player had clicked.
  // "profile" sets them to off, on, off.
  manualNavigation_ = false;
  partyToggle_->SetIsOn(name.isEmpty() || name == HomeSubpanelPartyName);
  profileToggle_->SetIsOn(name == HomeSubpanelProfileName);
  moreToggle_->SetIsOn(name == HomeSubpanelMoreName);
  manualNavigation_ = true;
  // OnStart() has already shown the games panel, so ActivateSubpanelParty() finds no change and
  // returns before its event. The default opening is therefore reported here.
  if (name.isEmpty()) TavlinEvents::HomeMenuCurrentGames();
}

bool HomeView::ShowPanel(QQmlComponent* source) {
  if (!panels_.contains(source)) panels_.insert(source, Instantiate(source, panelContainer_));
  // Placed before the early return, so choosing the games tab starts the prompts even when its
  // panel is already current.
  if (source == partyTemplate_) SvcCheckBoon::Instance().StartChecking();

  SceneObject* panel = panels_.value(source);
  if (panel == currentPanel_) return false;
  SetActive(std::exchange(currentPanel_, panel), false);
  SetActive(panel, true);
  return true;
}

void HomeView::ActivateSubpanelParty(bool isOn) {
  if (!isOn || !ShowPanel(partyTemplate_)) return;
  TavlinEvents::HomeMenuCurrentGames();
  RememberPanel(HomeSubpanelPartyName);
}

void HomeView::ActivateSubpanelProfile(bool isOn) {
  // The toggle being left also reports, with false; only the one switched on acts.
  if (!isOn) return;
  ExplainProfileOnce();
  if (!ShowPanel(profileTemplate_)) return;
  RememberPanel(HomeSubpanelProfileName);
  // Sent on every real change to the profile, including a return to a panel built earlier;
  // ShowPanel() has made it the current one by now.
  SendMessage(currentPanel_, "Init");
}

void HomeView::ActivateSubpanelMore(bool isOn) {
  if (!isOn || !ShowPanel(moreTemplate_)) return;
  TavlinEvents::HomeMenuMore();
  RememberPanel(HomeSubpanelMoreName);
}

void HomeView::PlayNavToggleSound(bool selected) {
  if (selected && manualNavigation_) SvcSound::Instance().OnPanelHomeClick();
}

void HomeView::ActivateSubpanelGiftRight() {
  Log::Guarded([this] { ShowGiftPanelRight(); });
}

void HomeView::ShowGiftPanelRight() {
  if (!giftsPanel_) giftsPanel_ = Instantiate(giftsTemplate_, giftsContainer_);
  auto* gifts = tavlin::GetComponent<CtrlerGiftsPanelRight>(giftsPanel_);
  // The animator belongs to the home screen's object, not to the gifts panel, and must be handed
  // over before Show().
  gifts->animatorOpenGifts = GetComponent<Animator>();
  gifts->Show();
}

// Back undoes one layer at a time: an open popup leaves everything here as it is, then the gifts
// panel closes, then the games tab returns, and only from that tab does the app quit.
void HomeView::OnBackClicked() {
  if (SvcPopup::Instance().IsPopupOpened() || TryHideSidePanel(giftsPanel_)) return;
  if (partyToggle_->isOn()) {
    Application()->Quit();
  } else {
    partyToggle_->SetIsOn(true);
  }
}

}  // namespace tavlin
