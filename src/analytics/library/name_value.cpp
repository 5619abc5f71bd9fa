/*
 * Renders a name and its value as readable text, with a suffix that tells the number types apart.
 */
#include "analytics/library/name_value.h"

#include "engine/core/format.h"

namespace tavlin::analytics {

QString NameValue::ToString() const {
  // Tests whether a value is present, not whether it is true, so a zero still prints, as in
  // "coins: 0L". If several are set, the first in this order wins.
  if (LongValue) return Format("{0}: {1}L", Name, LongValue);
  if (DoubleValue) return Format("{0}: {1}d", Name, DoubleValue);
  if (FloatValue) return Format("{0}: {1}f", Name, FloatValue);
  if (BoolValue) return Format("{0}: {1}", Name, BoolValue);
  if (StringValue) return Format("{0}: {1}", Name, StringValue);
  return ToText(Name);
}

}  // namespace tavlin::analytics
