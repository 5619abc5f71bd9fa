#include "leagues_shop/shop/svc_special_shop.h"

#include "analytics/tavlin_events.h"
#include "engine/core/clock.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_preference_service.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/canvas_popup_controller.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

void SvcSpecialShop::ShowNoMoreJokerPopup(Action bought, Action cancel, EPlayerColor color,
                                          const QString& wrongword, Action pOnUseFirst,
                                          int availableAdsJokers) {
  if (!Begin(ProductContentType::JOKERS, std::move(bought))) return;
  const bool hasVideo = availableAdsJokers > 0;
  // A video ends the run as well: the board goes on at once.
  SvcPopup::Instance().ShowWrongWordUseJokers(Decline(std::move(cancel)), OpenShop("NoMoreJoker"),
                                              hasVideo ? Decline(std::move(pOnUseFirst)) : Action(),
                                              color, wrongword, hasVideo);
  TakePrompt();
}

void SvcSpecialShop::ShowNoMoreCoinsPopup(Action boughtAction, Action cancelAction) {
  if (!Begin(ProductContentType::COINS, std::move(boughtAction))) return;
  const bool special = IsSpecialOfferDue();
  if (special) {
    UserPreferenceService::Registered().SaveValue(SpecialOfferTimeKey,
                                                  Time::UtcNow().toSecsSinceEpoch());
  }
  const QString prefix = special ? "Txt.Popup.{0}.SpecialOffer" : "Txt.Popup.{0}.BuyAndBet";
  SvcPopup::Instance().ShowConfirmationCanvasPopup(
      LocaleUtils::Get(Format(prefix, "Title")), LocaleUtils::Get(Format(prefix, "Message")),
      Decline(std::move(cancelAction)), OpenShop("NoMoreCoins"),
      special ? SpecialOfferKey : PopupKey);
  TakePrompt();
}

void SvcSpecialShop::OnShopOpened(const QObject* shop) {
  if (!IsRunActive()) return run_.reset();
  if (!run_->shop) run_->shop = shop;
}

void SvcSpecialShop::OnBought(const IStoreProduct& product) {
  if (!IsRunActive() || product.productContentType != run_->missing) return;
  const Action bought = std::exchange(run_, std::nullopt)->bought;
  Log::Info("SvcSpecialShop: {0} bought, the player's action goes on", product.id);
  if (bought) bought();
}

bool SvcSpecialShop::Begin(ProductContentType missing, Action bought) {
  if (IsRunActive()) {
    Log::Info("SvcSpecialShop: an offer is already under way, this one is ignored");
    return false;
  }
  run_ = Run{.missing = missing, .bought = std::move(bought)};
  return true;
}

bool SvcSpecialShop::IsRunActive() const {
  return run_ && (run_->prompt || run_->shop || run_->openingShop);
}

bool SvcSpecialShop::IsSpecialOfferDue() const {
  const auto last = UserPreferenceService::Registered().LoadValue<qint64>(SpecialOfferTimeKey);
  const double cooldown = SvcConfigManager::Instance().SpecialShopCooldown();
  return Time::UtcNow().toSecsSinceEpoch() - last >= cooldown;
}

void SvcSpecialShop::TakePrompt() {
  if (run_) run_->prompt = SvcPopup::Instance().GetTopPopup();
}

Action SvcSpecialShop::Decline(Action cancel) {
  return [this, cancel = std::move(cancel)] {
    run_.reset();
    if (cancel) cancel();
  };
}

Action SvcSpecialShop::OpenShop(const char* origin) {
  return [this, origin] {
    TavlinEvents::Shop(origin);
    if (run_) run_->openingShop = true;
    TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_SHOP);
    if (run_) run_->openingShop = false;
  };
}

}  // namespace tavlin
