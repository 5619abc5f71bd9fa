#pragma once

#include <events_generated.h>
#include <user_properties_generated.h>

#include <variant>
#include <vector>

#include "analytics/library/name_value.h"

// A batch in memory. The records that flatc can generate do not tell an absent text or list from
// an empty one, and the collector does.

namespace tavlin::analytics {

namespace wire = Kestra::Analytics::Data;
using wire::UserProperties::UserPropertyType;

/// The alternatives are in the order of `wire::ValueType`.
using TypedValue = std::variant<OptionalText, double, qint64, quint8>;

struct EventParameterT {
  OptionalText name;
  TypedValue value;
};

using EventParameters = std::optional<std::vector<EventParameterT>>;

struct CustomEventT {
  OptionalText name;
  EventParameters parameters;
  bool real_activity = false;
  qint64 ts = 0;
};

struct AdvertisementDisplayEventT {
  wire::Events::AdType ad_type{};
  OptionalText location;
  EventParameters parameters;
  qint64 ts = 0;
};

struct AdvertisementRevenueEventT {
  OptionalText adunit_id;
  OptionalText adunit_format;
  OptionalText creative_id;
  OptionalText network_name;
  OptionalText network_placement;
  OptionalText placement;
  double publisher_revenue = 0;
  OptionalText precision;
  EventParameters parameters;
  qint64 ts = 0;
};

struct LoginEventT {
  OptionalText service;
  EventParameters parameters;
  qint64 ts = 0;
};

struct UserActivityEventT {
  qint64 ts = 0;
};

struct UserPropertyT {
  UserPropertyType type{};
  /// A long for `StockCoins`, a byte for `StopPub`, any for `Custom`, and otherwise a text.
  TypedValue value;
  /// The name of a `Custom` property.
  OptionalText key;
};

struct UserPropertyChangeT {
  UserPropertyT user_property;
  qint64 ts = 0;
};

struct DeviceInfoT {
  OptionalText device_code;
  OptionalText os;
  OptionalText platform;
  OptionalText store;
  qint64 memory_size = 0;
  OptionalText embrace_id;
};

struct DeviceStatusT {
  std::optional<quint64> device_available_bytes;
  bool disk_error_reported = false;
  wire::NetworkReachability network_reachability{};
  quint64 last_unsent_batch_index = 0;
  quint64 current_batch_index = 0;
};

/// Of its lists only `user_properties` is written when it is empty.
struct BatchT {
  QString application_id;
  QString application_version;
  QString device_pseudo_id;
  quint64 batch_index = 0;
  std::vector<UserPropertyT> user_properties;
  std::vector<UserPropertyChangeT> user_property_changed;
  std::vector<CustomEventT> custom_events;
  std::vector<AdvertisementDisplayEventT> advertisement_displays;
  std::vector<AdvertisementRevenueEventT> advertisement_revenues;
  std::vector<LoginEventT> logins;
  std::vector<UserActivityEventT> user_activities;
  qint64 creation_ts = 0;
  qint64 save_ts = 0;
  DeviceInfoT device_info;
  DeviceStatusT device_status;
};

}  // namespace tavlin::analytics
