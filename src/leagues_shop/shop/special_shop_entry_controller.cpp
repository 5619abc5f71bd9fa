/*
 * Fills the entry of a pack with a free part: quantities, price, pictures and colours. The three
 * overloads build on each other, from the longest to the shortest: the shortest writes the
 * product, the next adds the caller's colour, the longest picks pictures by position. The product
 * must not be null.
 */
#include "leagues_shop/shop/special_shop_entry_controller.h"

#include "foundation/colors/gui_colors.h"

namespace tavlin {

TAVLIN_QML_TYPE(SpecialShopEntryController)

void SpecialShopEntryController::SetProduct(ProductPtr product, Action onClick, bool isNew) {
  product_ = std::move(product);
  OnClick = std::move(onClick);
  SetActive(newProductIcon_, isNew);

  // For a quantity of 120 with 20 offered, 100 are paid for; the combined label shows 120, or 100
  // when set to leave the offered part out.
  const qint64 paidFor = qint64{product_->quantity} - product_->offered;
  const qint64 shown = quantityWithOfferedContainsOffered_ ? product_->quantity : paidFor;
  Write(quantityNormale_, Number(paidFor));
  Write(quantityWithOffered_, Number(shown));
  Write(offered_, Number(product_->offered));
  Write(price_, product_->PriceText());
  ShowStopAds();
  // An entry whose icon is chosen by position keeps its coin and joker images untouched.
  if (!iconeToChange_) ShowContentImage();

  const bool jokers = product_->productContentType == ProductContentType::JOKERS;
  if (currency_ && product_->productContentType != ProductContentType::NONE)
    currency_->Show(ContentKey(jokers, shown));
  if (useGlobalColors_) Colorise(jokers ? GUIColors::GetJokerColor() : GUIColors::GetCoinColor());
}

void SpecialShopEntryController::SetProduct(ProductPtr product, Action onClick, const QColor& color,
                                            bool isNew) {
  SetProduct(std::move(product), std::move(onClick), isNew);
  // Runs after the colour of the content, so the caller's wins when both switches are on.
  if (useColorise_) Colorise(color);
}

void SpecialShopEntryController::SetProduct(ProductPtr product, Action onClick, const QColor& color,
                                            int position, bool isNew) {
  SetProduct(std::move(product), std::move(onClick), color, isNew);
  const auto choose = [position](Picture* picture, const QStringList& sprites) {
    // A position outside the list falls back to the current source: with two sprites, position 2
    // changes nothing.
    if (picture) picture->SetSource(sprites.value(position, picture->source()));
  };
  choose(iconeToChange_, spritesIcones_);
  choose(headerToChange_, spritesHeader_);
}

void SpecialShopEntryController::Colorise(const QColor& color) {
  for (SceneObject* image : imageToColorise_) SetColor(image, color);
}

}  // namespace tavlin

#include "moc_special_shop_entry_controller.cpp"
