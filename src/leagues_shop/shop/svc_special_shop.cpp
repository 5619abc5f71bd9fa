/*
 * A shortfall of jokers or coins gets a run in `runs_`, which ties together the prompt, the shop
 * and the action that follows a purchase. A prompt method calls `Begin`, shows a popup whose
 * buttons come from `Decline` and `OpenShop`, then calls `TakePrompt` to tie the run to that
 * popup. The shop reports back through `OnShopOpened` and `OnBought`, and the latter ends the run
 * with its action. A run whose popup and shop have gone may stay in the map, but `IsActive` no
 * longer counts it.
 */
#include "leagues_shop/shop/svc_special_shop.h"

#include "analytics/tavlin_events.h"
#include "engine/core/clock.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_preference_service.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/levels/view_loader_manager.h"
#include "shell/popups/canvas_popup_controller.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

void SvcSpecialShop::ShowNoMoreJokerPopup(Action bought, Action cancel, EPlayerColor color,
                                          const QString& wrongword, Action pOnUseFirst,
                                          int availableAdsJokers) {
  constexpr auto kJokers = ProductContentType::JOKERS;
  if (!Begin(kJokers, std::move(bought))) return;
  const bool hasVideo = availableAdsJokers > 0;
  // A video ends the run as well: the board goes on at once.
  SvcPopup::Instance().ShowWrongWordUseJokers(
      Decline(kJokers, std::move(cancel)), OpenShop(kJokers, "NoMoreJoker"),
      hasVideo ? Decline(kJokers, std::move(pOnUseFirst)) : Action(), color, wrongword, hasVideo);
  // This has to follow the popup call, as it takes whichever popup is on top. Until then the run
  // has nothing that makes it active.
  TakePrompt(kJokers);
}

void SvcSpecialShop::ShowNoMoreCoinsPopup(Action boughtAction, Action cancelAction) {
  constexpr auto kCoins = ProductContentType::COINS;
  if (!Begin(kCoins, std::move(boughtAction))) return;
  const bool special = IsSpecialOfferDue();
  if (special) {
    // The time is saved when the offer is made, not when it is accepted, so a declined offer
    // starts the cooldown too.
    UserPreferenceService::Registered().SaveValue(SpecialOfferTimeKey,
                                                  Time::UtcNow().toSecsSinceEpoch());
  }
  // The placeholder stands in the middle of the key: "Title" gives "Txt.Popup.Title.SpecialOffer"
  // or "Txt.Popup.Title.BuyAndBet".
  const QString prefix = special ? "Txt.Popup.{0}.SpecialOffer" : "Txt.Popup.{0}.BuyAndBet";
  SvcPopup::Instance().ShowConfirmationCanvasPopup(
      LocaleUtils::Get(Format(prefix, "Title")), LocaleUtils::Get(Format(prefix, "Message")),
      Decline(kCoins, std::move(cancelAction)), OpenShop(kCoins, "NoMoreCoins"),
      special ? SpecialOfferKey : PopupKey);
  TakePrompt(kCoins);
}

void SvcSpecialShop::OnShopOpened(const QObject* shop) {
  std::erase_if(runs_, [](const auto& entry) { return !IsActive(entry.second); });
  for (auto& [missing, run] : runs_) {
    // A run still waiting at its prompt has not asked for the shop, so a shop opened by another
    // way is not tied to it.
    if (!run.openingShop && !run.shop) continue;
    run.shop = shop;
    run.openingShop = false;
  }
}

void SvcSpecialShop::OnBought(const IStoreProduct& product) {
  const auto found = runs_.find(product.productContentType);
  if (found == runs_.end() || !IsActive(found->second)) return;
  // The action is moved out and the run erased before the call, so that the action can itself
  // begin a new run for the same shortfall.
  const Action bought = std::move(found->second.bought);
  runs_.erase(found);
  Log::Info("SvcSpecialShop: {0} bought, the player's action goes on", product.id);
  if (bought) bought();
}

bool SvcSpecialShop::Begin(ProductContentType missing, Action bought) {
  if (const auto found = runs_.find(missing); found != runs_.end() && IsActive(found->second)) {
    Log::Info("SvcSpecialShop: an offer for the same shortfall is under way, this one is ignored");
    return false;
  }
  // A finished run may still be stored under this key, and its old action must be replaced, which
  // a plain insert would not do.
  runs_.insert_or_assign(missing, Run{.bought = std::move(bought)});
  return true;
}

// `openingShop` bridges the gap in which the prompt has closed and the shop does not exist yet.
bool SvcSpecialShop::IsActive(const Run& run) { return run.prompt || run.shop || run.openingShop; }

bool SvcSpecialShop::IsSpecialOfferDue() const {
  const auto last = UserPreferenceService::Registered().LoadValue<qint64>(SpecialOfferTimeKey);
  const double cooldown = SvcConfigManager::Instance().SpecialShopCooldown();
  // With a cooldown of 3600 and a last offer at 1000, the next one is due from 4600 on.
  return Time::UtcNow().toSecsSinceEpoch() - last >= cooldown;
}

void SvcSpecialShop::TakePrompt(ProductContentType missing) {
  if (const auto found = runs_.find(missing); found != runs_.end())
    found->second.prompt = SvcPopup::Instance().GetTopPopup();
}

Action SvcSpecialShop::Decline(ProductContentType missing, Action cancel) {
  return [this, missing, cancel = std::move(cancel)] {
    // The run ends before `cancel` is called, so a prompt that `cancel` leads to is not refused as
    // a repeat.
    runs_.erase(missing);
    if (cancel) cancel();
  };
}

Action SvcSpecialShop::OpenShop(ProductContentType missing, const char* origin) {
  return [this, missing, origin] {
    TavlinEvents::Shop(origin);
    TavlinAppRoot& root = *TavlinAppRoot::Root();
    const auto found = runs_.find(missing);
    // With no run left to tie the shop to, the button still takes the player there.
    if (found == runs_.end()) return root.SwitchToLevel(AppGlobals::LEVEL_SHOP);
    // Asked for from the shop itself, the offer is made up where the player is.
    if (root.GetCurrentLevelName() == AppGlobals::LEVEL_SHOP && root.CurrentView() &&
        !root.ViewLoaderManager()->IsLoading()) {
      found->second.shop = root.CurrentView();
      return;
    }
    // The switch may wait behind another one and return before the shop exists: the run lasts
    // until the shop tells of itself or fails to open.
    found->second.openingShop = true;
    // Once the flag is cleared, a run without a prompt or shop is inactive and the next prompt can
    // begin. The run is looked up again because it may have ended during the wait.
    const LoadFailedHandler failed = [this, missing](const QString&) {
      if (const auto run = runs_.find(missing); run != runs_.end()) run->second.openingShop = false;
    };
    root.SwitchToLevel(AppGlobals::LEVEL_SHOP, failed, std::nullopt);
  };
}

}  // namespace tavlin
