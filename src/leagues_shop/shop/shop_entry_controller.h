/*
 * Declares a shop row that adds two labels, for content and price, to what the base entry shows.
 */
#pragma once

#include "leagues_shop/shop/product_entry.h"

namespace tavlin {

/// The row of one pack.
class ShopEntryController : public ProductEntry {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* label MEMBER label_)
  Q_PROPERTY(tavlin::Label* amount MEMBER amount_)

 public:
  void SetProduct(ProductPtr product);

 private:
  Label* label_ = nullptr;
  Label* amount_ = nullptr;
};

}  // namespace tavlin
