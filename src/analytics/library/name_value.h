#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tavlin::analytics {

/// A batch tells an absent text from an empty one.
using OptionalText = std::optional<QString>;

/// One event parameter or custom user property. At most one of the values is meant to be set.
struct NameValue {
  explicit NameValue(OptionalText name) : Name(std::move(name)) {}
  NameValue(OptionalText name, qint64 value) : Name(std::move(name)), LongValue(value) {}
  NameValue(OptionalText name, OptionalText value)
      : Name(std::move(name)), StringValue(std::move(value)) {}

  QString ToString() const;

  OptionalText Name;
  std::optional<qint64> LongValue;
  std::optional<double> DoubleValue;
  std::optional<float> FloatValue;
  std::optional<bool> BoolValue;
  OptionalText StringValue;
};

using ParameterList = std::vector<NameValue>;

}  // namespace tavlin::analytics
