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
  /// Makes its act one of a kind, such as a video watched or a line written: another with the
  /// same parameters is another act, and only the same key asks for this one again.
  void MarkDistinct() { distinct_ = true; }
  bool IsDistinct() const { return distinct_; }
  /// The query without that parameter.
  QString QueryWithout(const QString& key) const;

  const std::vector<std::pair<QString, QString>>& Fields() const { return fields_; }
  /// "?a=1&b=x+y"; empty without parameters.
  QString Query() const;

 private:
  std::vector<std::pair<QString, QString>> fields_;
  bool distinct_ = false;
};

}  // namespace tavlin
