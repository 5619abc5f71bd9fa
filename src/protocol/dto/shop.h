/*
 * StoreProductsResponseDto gathers the catalogue, with ProductDto as the entry of five Lists.
 */
#pragma once

// The shop's catalogue.

#include "protocol/dto/values.h"

namespace tavlin::dto {

// A product can hold products: a List keeps shared pointers, so it can name ProductDto inside its
// own definition. Decoding fails beyond kMaxDepth levels.
struct ProductDto {
  QString id;
  float price = 0;
  int quantity = 0;
  QString currency;
  int offered = 0;
  bool isVirtual = false;
  QString type;
  List<ProductDto> items;  ///< The contents of a pack.
  QString name;
  int stopAdsDuration = 0;
  static const Schema kSchema;
};

struct FeatureDto {
  QString name;
  static const Schema kSchema;
};

struct DeluxeVersionDto {
  int ruby = 0;
  int coins = 0;
  int jokers = 0;
  List<FeatureDto> includedFeatures;
  static const Schema kSchema;
};

struct StoreProductsResponseDto {
  List<ProductDto> products;
  List<ProductDto> ruby;
  List<ProductDto> coins;
  List<ProductDto> jokers;
  List<ProductDto> features;
  Ref<DeluxeVersionDto> deluxe;
  QString version;
  static const Schema kSchema;
};

struct StoreVersionResponseDto {
  // An integer here but text in StoreProductsResponseDto, so comparing the two takes a conversion.
  qint64 version = 0;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
