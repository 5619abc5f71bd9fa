/*
 * Writes each analytics event to the journal as one JSON object.
 */
#include "platform/firebase/local_firebase.h"

namespace tavlin {

void LocalFirebase::LogEvent(const QString& name, const Parameters& parameters) {
  QJsonObject values;
  for (const auto& [key, value] : parameters) {
    // Text becomes a JSON string and a double a number; a repeated key keeps its last value.
    values[key] = std::visit([](const auto& held) { return QJsonValue(held); }, value);
  }
  journal_.Append({{"name", name}, {"parameters", values}});
}

}  // namespace tavlin
