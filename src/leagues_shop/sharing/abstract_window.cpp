/*
 * Feeds a window its parameters one by one, lets it finish with the whole set and only then calls
 * back.
 */
#include "leagues_shop/sharing/abstract_window.h"

#include "engine/core/log.h"

namespace tavlin {

void AbstractWindow::Init(const WindowParameters& parameters,
                          const std::function<void()>& callback) {
  SetInitParameters(parameters);
  if (callback) callback();
}

void AbstractWindow::SetInitParameters(const WindowParameters& initParams) {
  // A QMap is walked in the order of its keys, not of insertion: medal comes before picture.
  for (const auto& [key, value] : initParams.asKeyValueRange()) {
    if (!ParseInitParam(key, value)) Log::Warning("unknow init parameter: {0} = {1}", key, value);
  }
  AfterSetInitParameters();
}

bool AbstractWindow::ParseNumber(const QString& text, int& number) {
  bool parsed = false;
  // A failed toInt gives 0, and the separate variable keeps that out of the caller's number.
  const int value = text.toInt(&parsed);
  if (parsed) number = value;
  return parsed;
}

}  // namespace tavlin

#include "moc_abstract_window.cpp"
