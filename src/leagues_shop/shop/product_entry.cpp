/*
 * Holds what the shop's entries share: the product, the click that passes it on, and helpers that
 * write labels and switch images. Subclasses set the product first, as the two Show methods read
 * it without a check.
 */
#include "leagues_shop/shop/product_entry.h"

#include "foundation/localization/locale_utils.h"

namespace tavlin {

TAVLIN_QML_ABSTRACT_TYPE(ProductEntry)

void ProductEntry::OnBuyClick() {
  // Without a handler a click does nothing.
  if (OnClick) OnClick(product_);
}

const char* ProductEntry::ContentKey(bool jokers, qint64 count) {
  if (LocaleUtils::IsSingular(count)) return jokers ? kJokerKey : kCoinKey;
  return jokers ? kJokersKey : kCoinsKey;
}

QString ProductEntry::Number(qint64 number) {
  // A double holds whole numbers exactly up to 2^53.
  return LocaleUtils::GetNumberFormatted(static_cast<double>(number), 0);
}

void ProductEntry::Write(Label* label, const QString& text) {
  if (label) label->SetText(text);
}

void ProductEntry::ShowContentImage() {
  SetActive(jokersImage_, product_->productContentType == ProductContentType::JOKERS);
  SetActive(coinsImage_, product_->productContentType == ProductContentType::COINS);
}

void ProductEntry::ShowStopAds() {
  // At 0 days the container is hidden, though its label is still written.
  SetActive(stopAdsContainer_, product_->stopAdsDuration > 0);
  Write(stopAdsDuration_, Number(product_->stopAdsDuration));
  if (stopAdsDuration_) {
    stopAdsDuration_->setProperty("singular", LocaleUtils::IsSingular(product_->stopAdsDuration));
  }
}

}  // namespace tavlin

#include "moc_product_entry.cpp"
