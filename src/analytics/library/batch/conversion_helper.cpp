/*
 * Copies the logger's loosely typed arguments into the typed records of a batch.
 */
#include "analytics/library/batch/conversion_helper.h"

#include "engine/core/format.h"

namespace tavlin::analytics::ConversionHelper {

TypedValue ConvertValue(const NameValue& value) {
  if (value.DoubleValue) return *value.DoubleValue;
  // Widening keeps the float's exact value, so 0.1f arrives as about 0.100000001, not 0.1.
  if (value.FloatValue) return double{*value.FloatValue};
  if (value.LongValue) return *value.LongValue;
  if (value.BoolValue) return quint8{*value.BoolValue};
  return value.StringValue;
}

EventParameters ConvertEventParameters(const ParameterList* parameters) {
  // No list stays absent, while an empty list becomes an empty vector.
  if (!parameters) return std::nullopt;
  std::vector<EventParameterT> converted;
  converted.reserve(parameters->size());
  for (const NameValue& value : *parameters) converted.push_back({value.Name, ConvertValue(value)});
  return converted;
}

wire::UserProperties::StopPubType ConvertStopPubType(StopPubType type) {
  if (type > StopPubType::Gift) throw Error("Argument out of range: type");
  // The cast keeps the number, so both enumerations must number their values alike.
  return static_cast<wire::UserProperties::StopPubType>(type);
}

}  // namespace tavlin::analytics::ConversionHelper
