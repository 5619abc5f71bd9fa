#pragma once

#include "engine/core/routine.h"
#include "platform/push/push_messaging.h"

namespace tavlin {

struct HttpResponse;

/// Push by long poll. GET `url`?token=T&after=N acknowledges the messages up to N, and is answered
/// within 25 seconds by {"messages": [{"id": N, "data": {…}}]}.
class LongPollPushMessaging final : public QObject, public IPushMessaging {
 public:
  /// With an empty `url` no message ever comes.
  LongPollPushMessaging(QString url, QString token)
      : url_(std::move(url)), token_(std::move(token)) {}

  void Start() override { StartRoutine(this, Poll()); }
  /// A poll that the server holds counts as delivering until it fails.
  bool IsDelivering() const override { return !url_.isEmpty() && !failing_; }

 private:
  Routine Poll();
  /// False when the reply is not a list of messages.
  bool Deliver(const HttpResponse& response);

  QString url_;
  QString token_;
  qint64 last_id_ = 0;
  bool failing_ = false;
};

}  // namespace tavlin
