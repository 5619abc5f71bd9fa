#pragma once

#include "engine/ui/picture.h"
#include "leagues_shop/shop/product_entry.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

/// The entry of a pack of which a part is free, in the shop and among the gifts.
class SpecialShopEntryController : public ProductEntry {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* quantityNormale MEMBER quantityNormale_)
  Q_PROPERTY(tavlin::Label* quantityWithOffered MEMBER quantityWithOffered_)
  Q_PROPERTY(bool quantityWithOfferedContainsOffered MEMBER quantityWithOfferedContainsOffered_)
  Q_PROPERTY(tavlin::Label* offered MEMBER offered_)
  Q_PROPERTY(tavlin::Label* price MEMBER price_)
  Q_PROPERTY(tavlin::UiLocalize* currency MEMBER currency_)
  Q_PROPERTY(QQuickItem* newProductIcon MEMBER newProductIcon_)
  /// These take the caller's colour with `useColorise`, or the content's with `useGlobalColors`.
  Q_PROPERTY(QList<QQuickItem*> imageToColorise MEMBER imageToColorise_)
  Q_PROPERTY(bool useColorise MEMBER useColorise_)
  Q_PROPERTY(bool useGlobalColors MEMBER useGlobalColors_)
  /// Pictures that differ with the entry's position in its list, and their image for each.
  Q_PROPERTY(tavlin::Picture* iconeToChange MEMBER iconeToChange_)
  Q_PROPERTY(QStringList spritesIcones MEMBER spritesIcones_)
  Q_PROPERTY(tavlin::Picture* headerToChange MEMBER headerToChange_)
  Q_PROPERTY(QStringList spritesHeader MEMBER spritesHeader_)

 public:
  using Action = std::function<void(const ProductPtr&)>;

  void SetProduct(ProductPtr product, Action onClick, bool isNew);
  void SetProduct(ProductPtr product, Action onClick, const QColor& color, bool isNew);
  /// A position without an image leaves the template's.
  void SetProduct(ProductPtr product, Action onClick, const QColor& color, int position,
                  bool isNew);

 private:
  void Colorise(const QColor& color);

  Label* quantityNormale_ = nullptr;
  Label* quantityWithOffered_ = nullptr;
  bool quantityWithOfferedContainsOffered_ = true;
  Label* offered_ = nullptr;
  Label* price_ = nullptr;
  UiLocalize* currency_ = nullptr;
  SceneObject* newProductIcon_ = nullptr;
  QList<QQuickItem*> imageToColorise_;
  bool useColorise_ = false;
  bool useGlobalColors_ = false;
  Picture* iconeToChange_ = nullptr;
  QStringList spritesIcones_;
  Picture* headerToChange_ = nullptr;
  QStringList spritesHeader_;
};

}  // namespace tavlin
