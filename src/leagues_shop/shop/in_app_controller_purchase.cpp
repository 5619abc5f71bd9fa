/*
 * Carries a purchase from the question to its outcome. The player confirms, the request goes to
 * the server, and the reply or the error code decides which popup opens and which event is raised.
 * An outcome with a popup of this controller is raised as pending and again once dismissed; one
 * without is raised a single time. The inventory is refreshed after every answer except a plain
 * lack of rubies. A free function at the end reports purchases whose answer came later, and needs
 * no controller.
 */
#include <QRegularExpression>

#include "analytics/tavlin_events.h"
#include "foundation/localization/locale_utils.h"
#include "leagues_shop/shop/in_app_controller.h"
#include "protocol/dto/error.h"
#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/act_news.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using enum InAppController::UserPopupStatus;
using LocaleUtils::Get;

constexpr auto RubiesCategory = "labelRubis";
constexpr auto CoinsCategory = "labelCoins";
constexpr auto JokersCategory = "labelJoker";

/// A pack without a category leaves two blanks in the middle of its sentence.
// Without a category the blanks around it meet.
QString Tidied(QString text) {
  // Matches runs of two or more blanks, plain or no-break, and leaves one plain space: "Buy 5  for
  // 10" becomes "Buy 5 for 10". A single no-break space stays as it is.
  static const QRegularExpression kBlanks("[ \\x{a0}]{2,}");
  return text.replace(kBlanks, " ");
}

}  // namespace

// Finds the category by the list that holds the product, so it depends on the last catalogue
// delivered. A product in none of these lists gives a null string, which leaves a gap in the
// sentence that Tidied closes.
QString InAppController::GetLocalizedItemCategory(const ProductPtr& item) const {
  const auto name = [&item](const QString& category) {
    return LocaleUtils::GetForCount(item->quantity, category + ".Singular", category);
  };
  if (std::ranges::count(rubyItems_, item)) return name(RubiesCategory);
  // An offered pack holds coins or jokers too, and its question says so.
  if (std::ranges::count(coinItems_, item) || std::ranges::count(coinOfferedItems_, item))
    return name(CoinsCategory);
  if (std::ranges::count(jokerItems_, item) || std::ranges::count(jokerOfferedItems_, item))
    return name(JokersCategory);
  return {};
}

void InAppController::PurchaseItem(const ProductPtr& item) {
  // Ends here without an event, so a listener waiting for an outcome hears nothing.
  if (!item) return Log::Error("cannot purchase item: item null.");
  const QString category = GetLocalizedItemCategory(item);
  Log::Info("start purchase item: id={0} ({2}) ({1})", item->id, *item, category);
  // With the question switched off, the request leaves at once.
  if (!confirmPurchasePopupsEnabled_) return DoPurchaseVirtualItem(item);

  const QString question =
      Get("Txt.Popup.Message.BuyConfirmation", item->quantity, category, item->price,
          LocaleUtils::GetCurrencyLocale(item->currency, item->PriceCount()));
  SvcPopup::Instance().ShowConfirmationCanvasPopup(
      Tidied(question), {}, Weak(this, [this, item] { DoPurchaseVirtualItem(item); }));
}

void InAppController::DoPurchaseVirtualItem(const ProductPtr& item) {
  // Worked out before the request and carried along, since a new catalogue may replace the lists
  // before the reply comes.
  const QString category = GetLocalizedItemCategory(item);
  SvcNetworkServices::PurchaseVirtualItem(
      item->id,
      Weak(this,
           [this, item, category](const std::shared_ptr<dto::UserInventoryResponseDto>& purse) {
             // The reply's purse is handed on first, so listeners to the success event run after
             // it.
             SvcPlayerInventory::Instance().Follow(*purse);
             OnPurchased(item, category);
           }),
      Weak(this, [this, item](const std::shared_ptr<dto::ErrorResponseDto>& error) {
        // The codes fall into three groups: surely not made, possibly made, and refused with an
        // answer. Only the last goes on to OnPurchaseFailed.
        if (ErrorCodes::NeverMade(error->code)) {
          return ShowPurchaseOutcome("Txt.Popup.Message.PurchaseNotMade", item, error);
        }
        if (ErrorCodes::MayHaveActed(error->code)) {
          return ShowPurchaseOutcome("Txt.Popup.Message.PurchaseUnknown", item, error);
        }
        OnPurchaseFailed(item, error);
      }));
}

// Of a purchase that was not made, or whose answer is awaited and will be told as news.
void InAppController::ShowPurchaseOutcome(const QString& textKey, const ProductPtr& item,
                                          const std::shared_ptr<dto::ErrorResponseDto>& error) {
  SvcPlayerInventory::Refresh();
  // Shared by both popups below, so either one ends in the same second event.
  const auto dismissed =
      Weak(this, [this, item, error] { OnInAppPurchaseFailed(item, {}, error, OK_DISMISSED); });
  // The same test as in the caller, this time to choose the kind of popup: a purchase that may
  // still have gone through is shown as awaited, not as an error.
  if (ErrorCodes::MayHaveActed(error->code)) {
    ShowAwaited(textKey, dismissed);
  } else {
    SvcPopup::Instance().ShowErrorCanvasPopup(textKey, dismissed);
  }
  OnInAppPurchaseFailed(item, {}, error, PENDING);
}

// With popups on, the event comes as PENDING and later as OK_DISMISSED; with them off, once as
// NO_POPUP. The switch governs this popup alone; those about failures open regardless.
void InAppController::OnPurchased(const ProductPtr& item, const QString& category) {
  if (infoPopupsEnabled_) {
    SvcPopup::Instance().ShowInformationCanvasPopup(
        Tidied(Get("Txt.Popup.Message.ProductGained", item->quantity, category)),
        Weak(this, [this, item] { OnInAppPurchaseSuccess(item, OK_DISMISSED); }));
  }
  OnInAppPurchaseSuccess(item, infoPopupsEnabled_ ? PENDING : NO_POPUP);
  // Recorded here and not in a listener of the event, which would count a purchase with a popup
  // twice.
  TavlinEvents::VirtualProductBought(item);
  SvcPlayerInventory::Refresh();
}

void InAppController::OnPurchaseFailed(const ProductPtr& item,
                                       const std::shared_ptr<dto::ErrorResponseDto>& error) {
  const auto raise = [this, item, error](UserPopupStatus status) {
    OnInAppPurchaseFailed(item, {}, error, status);
  };
  // The one refusal with its own popup here, hence two events. Others are handed to the app root
  // and raised once.
  if (error->code == ErrorCodes::NOT_ENOUGH_ITEMS) {
    SvcPopup::Instance().ShowErrorCanvasPopup("Txt.Popup.Message.NotEnoughtRuby",
                                              Weak(this, [raise] { raise(OK_DISMISSED); }));
    raise(PENDING);
  } else {
    // Only the server knows what became of the purse.
    SvcPlayerInventory::Refresh();
    TavlinAppRoot::Root()->OnResponseError(error);
    raise(NO_POPUP);
  }
}

void TellNewsOfPurchases() {
  // The payload goes unused; the purse is fetched afresh instead.
  SvcNetwork::Instance().TellNewsOf<dto::UserInventoryResponseDto>(
      CC::SHOP_VIRTUAL_PURCHASE_PATH, [](const ActNews& news, const auto*) {
        // A repeat is answered as the purchase first was, with the purse as it stood then.
        SvcPlayerInventory::Refresh();
        ShowActNews(news, "Txt.Popup.Message.PurchaseArrivedLater",
                    "Txt.Popup.Message.PurchaseNotMade");
      });
}

}  // namespace tavlin
