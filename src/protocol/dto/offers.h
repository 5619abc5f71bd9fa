/*
 * Plain aggregates that start at zero, false or null; a class's kSchema carries the functions that
 * read and write it, and the wrapper classes reach their parts through a List.
 */
#pragma once

// Packs, exchange rates and sponsored offers, which the protocol has and this client never asks
// for.

#include "protocol/dto/values.h"

namespace tavlin::dto {

struct ChangeRateResponse {
  float coins = 0;
  float jokers = 0;
  static const Schema kSchema;
};

struct Consumable {
  int quantity = 0;
  QString name;
  static const Schema kSchema;
};

struct NonConsumable {
  bool value = false;
  QString name;
  static const Schema kSchema;
};

struct ProductsPack {
  QString id;
  // ReadField takes only a float for such a member and fails on an integer, even for a whole
  // price.
  float price = 0;
  QString currency;
  int version = 0;
  // The entries are shared pointers, so Product need only be declared here, not defined.
  List<Product> info;
  static const Schema kSchema;
};

struct Products {
  List<ProductsPack> products;
  static const Schema kSchema;
};

struct ProductData {
  QString id;
  QString description;
  float price = 0;
  int versionMin = 0;
  QString affect;
  int value = 0;
  static const Schema kSchema;
};

struct ShopSettings {
  List<ProductData> products;
  static const Schema kSchema;
};

struct SponsorPaySpace {
  QString name;
  int current = 0;
  int max = 0;
  int rewardedCount = 0;
  QString rewardedItem;
  bool enabled = false;
  static const Schema kSchema;
};

struct SponsorPaySettingsResponse {
  List<SponsorPaySpace> item;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
