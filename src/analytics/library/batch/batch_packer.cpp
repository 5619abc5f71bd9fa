/*
 * Turns one batch record into the bytes of a finished FlatBuffer. `BatchPacker::Pack` empties its
 * builder, has a short-lived `Writer` fill it, and copies the bytes out. `Writer` is a set of
 * `Pack` overloads that call one another by argument type, so lists, optionals and records nest
 * without special code. They work bottom up: a child is complete before its parent's table is
 * opened. The offsets they pass around hold only for this builder and until it is next cleared.
 */
#include "analytics/library/batch/batch_packer.h"

#include <batch_generated.h>

#include "engine/core/format.h"

namespace tavlin::analytics {
namespace {

using flatbuffers::Offset;
using namespace wire::Events;
using namespace wire::UserProperties;

// Another alternative than `T` gives a default instead of an exception, so a caller can fill all
// four value fields without a branch. A value that holds the long 7 gives 7 for `qint64`, 0 for
// `double` and `quint8`, and an absent text.
template <typename T>
T ValueOrDefault(const TypedValue& value) {
  const T* held = std::get_if<T>(&value);
  return held ? *held : T{};
}

/// One `Pack` for each record. What is absent gives the null offset, which a builder leaves out.
class Writer {
 public:
  explicit Writer(flatbuffers::FlatBufferBuilder& fbb) : fbb_(fbb) {}

  Offset<wire::Batch> Pack(const BatchT& batch);

 private:
  Offset<flatbuffers::String> Pack(const QString& text) {
    return fbb_.CreateString(text.toStdString());
  }

  template <typename Record>
  auto Pack(const std::vector<Record>& records) {
    // The offsets are gathered first because no record may be written while the vector is being
    // built. Without records the result is a vector of length zero, not the null offset.
    std::vector<decltype(Pack(records.front()))> offsets;
    offsets.reserve(records.size());
    for (const Record& record : records) offsets.push_back(Pack(record));
    return fbb_.CreateVector(offsets);
  }

  template <typename T>
  auto Pack(const std::optional<T>& value) {
    // A present but empty list goes on to the vector overload, so a reader can tell it from an
    // absent one.
    return value ? Pack(*value) : 0;
  }

  auto PackUnlessEmpty(const auto& records) { return records.empty() ? 0 : Pack(records); }

  /// Parameters and custom properties have the same fields.
  auto PackNamedValue(auto create, const OptionalText& name, const TypedValue& value) {
    // The variant's index is itself the wire type, so a double, the second alternative, is sent as
    // 1. Both texts are packed while the arguments are evaluated, before `create` opens its table.
    return create(fbb_, Pack(name), static_cast<wire::ValueType>(value.index()),
                  Pack(ValueOrDefault<OptionalText>(value)), ValueOrDefault<double>(value),
                  ValueOrDefault<qint64>(value), ValueOrDefault<quint8>(value));
  }

  Offset<EventParameter> Pack(const EventParameterT& parameter) {
    return PackNamedValue(CreateEventParameter, parameter.name, parameter.value);
  }

  Offset<CustomEvent> Pack(const CustomEventT& event) {
    return CreateCustomEvent(fbb_, Pack(event.name), Pack(event.parameters), event.real_activity,
                             event.ts);
  }

  Offset<AdvertisementDisplayEvent> Pack(const AdvertisementDisplayEventT& event) {
    // The record has no `real_activity`, so the writer fixes it: false for both advertisement
    // events, true for logins and user activities. Only a custom event brings its own.
    return CreateAdvertisementDisplayEvent(fbb_, event.ad_type, Pack(event.location),
                                           Pack(event.parameters), /*real_activity=*/false,
                                           event.ts);
  }

  Offset<AdvertisementRevenueEvent> Pack(const AdvertisementRevenueEventT& event) {
    return CreateAdvertisementRevenueEvent(
        fbb_, Pack(event.adunit_id), Pack(event.adunit_format), Pack(event.creative_id),
        Pack(event.network_name), Pack(event.network_placement), Pack(event.placement),
        event.publisher_revenue, Pack(event.precision), Pack(event.parameters),
        /*real_activity=*/false, event.ts);
  }

  Offset<LoginEvent> Pack(const LoginEventT& event) {
    return CreateLoginEvent(fbb_, Pack(event.service), Pack(event.parameters),
                            /*real_activity=*/true, event.ts);
  }

  Offset<UserActivityEvent> Pack(const UserActivityEventT& event) {
    return CreateUserActivityEvent(fbb_, /*real_activity=*/true, event.ts);
  }

  Offset<UserPropertyChange> Pack(const UserPropertyChangeT& change) {
    return CreateUserPropertyChange(fbb_, Pack(change.user_property), change.ts);
  }

  Offset<wire::DeviceInfo> Pack(const DeviceInfoT& info) {
    return wire::CreateDeviceInfo(fbb_, Pack(info.device_code), Pack(info.os), Pack(info.platform),
                                  Pack(info.store), info.memory_size, Pack(info.embrace_id));
  }

  Offset<wire::DeviceStatus> Pack(const DeviceStatusT& status) {
    // Zero bytes alone would be ambiguous, so a flag goes with them: an unknown amount is sent as
    // 0 and false, a full disk as 0 and true.
    return wire::CreateDeviceStatus(fbb_, status.device_available_bytes.value_or(0),
                                    status.device_available_bytes.has_value(),
                                    status.disk_error_reported, status.network_reachability,
                                    status.last_unsent_batch_index, status.current_batch_index);
  }

  Offset<UserProperty> Pack(const UserPropertyT& property);

  flatbuffers::FlatBufferBuilder& fbb_;
};

// The type decides which child table is filled. `std::get` throws if the value holds another
// alternative than the type calls for, and then the whole batch fails to pack.
Offset<UserProperty> Writer::Pack(const UserPropertyT& property) {
  using Builder = UserPropertyBuilder;
  // `child` arrives as a finished offset, because arguments are evaluated before the body opens
  // the builder.
  const auto with = [&](auto add, auto child) {
    Builder builder(fbb_);
    builder.add_type(property.type);
    (builder.*add)(child);
    return builder.Finish();
  };
  // An absent text still gives a child table, only one without its text.
  const auto with_text = [&](auto add, auto create) {
    return with(add, create(fbb_, Pack(std::get<OptionalText>(property.value))));
  };

  switch (property.type) {
    using enum UserPropertyType;
    case Custom:
      return with(&Builder::add_custom_user_property,
                  PackNamedValue(CreateCustomUserProperty, property.key, property.value));
    case StockCoins:
      return with(&Builder::add_stock_coins,
                  CreateStockCoinsProperty(fbb_, std::get<qint64>(property.value)));
    case StopPub:
      return with(&Builder::add_stop_pub,
                  CreateStopPubProperty(
                      fbb_, wire::UserProperties::StopPubType(std::get<quint8>(property.value))));
    case UserId:
      return with_text(&Builder::add_user_id_user_property, CreateUserIdProperty);
    case AdId:
      return with_text(&Builder::add_adid_user_property, CreateAdidProperty);
    case GameLanguage:
      return with_text(&Builder::add_game_language, CreateGameLanguageProperty);
    case Experiment:
      return with_text(&Builder::add_experiment, CreateExperimentProperty);
    case LoginService:
      return with_text(&Builder::add_login_service, CreateLoginServiceProperty);
    case Gaid:
      return with_text(&Builder::add_gaid, CreateGaidProperty);
    case Asid:
      return with_text(&Builder::add_asid, CreateAsidProperty);
    case Aid:
      return with_text(&Builder::add_aid, CreateAidProperty);
    case Amid:
      return with_text(&Builder::add_amid, CreateAmidProperty);
    case LocalId:
      return with_text(&Builder::add_local_id, CreateLocalIdProperty);
    default:
      throw Error(Format("This client sets no user property of type {0}", property.type));
  }
}

Offset<wire::Batch> Writer::Pack(const BatchT& batch) {
  // A table cannot be begun while another is open, so the children come first.
  const auto application_id = Pack(batch.application_id);
  const auto application_version = Pack(batch.application_version);
  const auto device_pseudo_id = Pack(batch.device_pseudo_id);
  const auto user_properties = Pack(batch.user_properties);
  const auto user_property_changed = PackUnlessEmpty(batch.user_property_changed);
  const auto custom_events = PackUnlessEmpty(batch.custom_events);
  const auto advertisement_displays = PackUnlessEmpty(batch.advertisement_displays);
  const auto advertisement_revenues = PackUnlessEmpty(batch.advertisement_revenues);
  const auto logins = PackUnlessEmpty(batch.logins);
  const auto user_activities = PackUnlessEmpty(batch.user_activities);
  const auto device_info = Pack(batch.device_info);
  const auto device_status = Pack(batch.device_status);

  // From here to `Finish` the table is open, so only scalars and finished offsets may go in. A new
  // child needs its `Pack` above this line and its `add_` call below.
  wire::BatchBuilder builder(fbb_);
  builder.add_batch_index(batch.batch_index);
  builder.add_creation_ts(batch.creation_ts);
  builder.add_save_ts(batch.save_ts);
  builder.add_application_id(application_id);
  builder.add_application_version(application_version);
  builder.add_device_pseudo_id(device_pseudo_id);
  builder.add_user_properties(user_properties);
  builder.add_user_property_changed(user_property_changed);
  builder.add_custom_events(custom_events);
  builder.add_advertisement_displays(advertisement_displays);
  builder.add_advertisement_revenues(advertisement_revenues);
  builder.add_logins(logins);
  builder.add_user_activities(user_activities);
  builder.add_device_info(device_info);
  builder.add_device_status(device_status);
  return builder.Finish();
}

}  // namespace

QByteArray BatchPacker::Pack(const BatchT& batch) {
  // Clearing at the start also discards what an earlier call left behind when it threw.
  fbb_.Clear();
  fbb_.Finish(Writer(fbb_).Pack(batch));
  // The constructor copies the bytes, which it must, as the next call reuses the builder's memory.
  return {reinterpret_cast<const char*>(fbb_.GetBufferPointer()), fbb_.GetSize()};
}

}  // namespace tavlin::analytics
