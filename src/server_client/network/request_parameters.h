#pragma once

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/format.h"

namespace tavlin {

/// A request's parameters as texts, in the order in which they are sent:
/// `{{"playerId", 42}, {"lock", true}}`. An absent value, or a null text, is left out.
class RequestParameters {
 public:
  struct Parameter {
    Parameter(QString key, const auto& value) : key(std::move(key)), text(ToText(value)) {}

    QString key;
    QString text;
  };

  RequestParameters() = default;
  RequestParameters(std::initializer_list<Parameter> parameters);

  void Add(const Parameter& parameter);
  bool Contains(const QString& key) const;
  /// Null when absent.
  QString Text(const QString& key) const;
  void Replace(const QString& key, const QString& text);
  /// The query without that parameter.
  QString QueryWithout(const QString& key) const;

  const std::vector<std::pair<QString, QString>>& Fields() const { return fields_; }
  /// "?a=1&b=x+y"; empty without parameters.
  QString Query() const;

 private:
  std::vector<std::pair<QString, QString>> fields_;
};

}  // namespace tavlin
