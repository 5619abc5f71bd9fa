#include "leagues_shop/shop/svc_special_shop.h"

#include "analytics/tavlin_events.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

Action OpenShop(const char* origin) {
  return [origin] {
    TavlinEvents::Shop(origin);
    TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_SHOP);
  };
}

}  // namespace

void SvcSpecialShop::ShowNoMoreJokerPopup(Action /*bought*/, Action cancel, EPlayerColor color,
                                          const QString& wrongword, Action pOnUseFirst,
                                          int availableAdsJokers) {
  const bool hasVideo = availableAdsJokers > 0;
  SvcPopup::Instance().ShowWrongWordUseJokers(std::move(cancel), OpenShop("NoMoreJoker"),
                                              hasVideo ? std::move(pOnUseFirst) : Action(), color,
                                              wrongword, hasVideo);
}

void SvcSpecialShop::ShowNoMoreCoinsPopup(Action /*boughtAction*/, Action cancelAction) {
  SvcPopup::Instance().ShowConfirmationCanvasPopup(LocaleUtils::Get("Txt.Popup.Title.BuyAndBet"),
                                                   LocaleUtils::Get("Txt.Popup.Message.BuyAndBet"),
                                                   std::move(cancelAction), OpenShop("NoMoreCoins"),
                                                   PopupKey);
}

}  // namespace tavlin
