#pragma once

#include "analytics/library/batch/records.h"
#include "analytics/library/i_event_logger.h"

/// From the logger's arguments to the records of a batch.
namespace tavlin::analytics::ConversionHelper {

/// The first that is set of the double, the float, the long and the bool; otherwise the text.
TypedValue ConvertValue(const NameValue& value);

EventParameters ConvertEventParameters(const ParameterList* parameters);

/// Throws for a value that is not one of the enumeration's.
wire::UserProperties::StopPubType ConvertStopPubType(StopPubType type);

}  // namespace tavlin::analytics::ConversionHelper
