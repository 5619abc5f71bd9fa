/*
 * Each frame the time left until the end goes to the `UiLocalize` on the same object as its one
 * argument; an unset or passed end changes nothing.
 */
#include "shell/labels/ui_localize_countdown.h"

#include "foundation/time/date_time_to_string_utils.h"
#include "server_client/clock/svc_time_sync.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

TAVLIN_QML_TYPE(UiLocalizeCountdown)

bool UiLocalizeCountdown::Initialize(const QDateTime& endTimeUtc) {
  endTimeUtc_ = endTimeUtc;
  return Localize();
}

bool UiLocalizeCountdown::Localize() {
  if (!endTimeUtc_.isValid()) return false;
  const std::chrono::milliseconds left(SvcTimeSync::Instance().UtcNow().msecsTo(endTimeUtc_));
  // Exactly zero left still gets a text; one millisecond past the end does not.
  if (left.count() < 0) return false;

  QString text = DateTimeToStringUtils::DescTimer(left);
  if (text.isEmpty()) text = DateTimeToStringUtils::DescTimer(0);
  if (text.isEmpty()) return false;
  GetComponent<UiLocalize>()->Localize(text);
  return true;
}

}  // namespace tavlin

#include "moc_ui_localize_countdown.cpp"
