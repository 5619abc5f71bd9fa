/*
 * Keeps parameters as key and text pairs in the order of adding, and writes them out as a query.
 * Repeated keys are not merged: Text finds the first, Replace changes them all, and the query
 * holds each.
 */
#include "server_client/network/request_parameters.h"

#include <algorithm>
#include <ranges>

#include "foundation/utils/url_encoder.h"

namespace tavlin {

RequestParameters::RequestParameters(std::initializer_list<Parameter> parameters) {
  for (const Parameter& parameter : parameters) Add(parameter);
}

void RequestParameters::Add(const Parameter& parameter) {
  // Only a null text is dropped; an empty one is kept and sent as "key=".
  if (!parameter.text.isNull()) fields_.emplace_back(parameter.key, parameter.text);
}

bool RequestParameters::Contains(const QString& key) const {
  return std::ranges::count(fields_ | std::views::keys, key) > 0;
}

QString RequestParameters::Text(const QString& key) const {
  const auto found = std::ranges::find(fields_, key, &std::pair<QString, QString>::first);
  return found != fields_.end() ? found->second : QString();
}

// Changes nothing when the key is absent.
void RequestParameters::Replace(const QString& key, const QString& text) {
  for (auto& [name, value] : fields_) {
    if (name == key) value = text;
  }
}

QString RequestParameters::Query() const { return QueryWithout({}); }

QString RequestParameters::QueryWithout(const QString& left_out) const {
  QString query;
  for (const auto& [key, text] : fields_) {
    if (key == left_out) continue;
    // The separator depends on what is already written, so leaving out the first of a=1, b=2 gives
    // "?b=2". Only the text is encoded; the key goes out as it is.
    query += (query.isEmpty() ? '?' : '&') + key + '=' + UrlEncoder::UrlEncode(text);
  }
  return query;
}

}  // namespace tavlin
