/*
 * Fetches push messages by asking the server over and over in one routine. Poll announces the
 * token, then repeats a cycle of request, Deliver and pause. last_id_ carries the highest id seen
 * into the next request, and failing_ keeps the latest result for IsDelivering.
 */
#include "platform/push/long_poll_push_messaging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "platform/http/http_client.h"

namespace tavlin {
namespace {

// Longer than the server may hold a poll, so a quiet wait is no failure.
constexpr double kPollTimeout = 35;
/// Keeps a server that answers at once from being asked in every frame.
constexpr double kPauseAfterAnswer = 0.25;
constexpr double kPauseAfterFailure = 5;

HttpRequest PollRequest(QUrl url, const QString& token, qint64 after) {
  QUrlQuery query(url);
  query.addQueryItem("token", token);
  query.addQueryItem("after", ToText(after));
  url.setQuery(query);
  return {.url = url.toString(QUrl::FullyEncoded),
          .timeout = kPollTimeout,
          .channel = HttpChannel::kLongPoll};
}

}  // namespace

Routine LongPollPushMessaging::Poll() {
  co_await NextFrame();
  OnTokenReceived(token_);

  while (!url_.isEmpty()) {
    const Completion<HttpResponse> answer;
    Wiring::Get<IHttpClient>().Send(PollRequest(url_, token_, last_id_), answer);
    const HttpResponse response = co_await answer;
    const bool working = response.IsSuccess() && Deliver(response);
    // Warns only for the first failure in a row, since exchange returns the previous state.
    if (!std::exchange(failing_, !working) && !working) {
      Log::Warning("[Push] No usable answer (status {0}); trying again", response.status);
    }
    co_await Seconds(working ? kPauseAfterAnswer : kPauseAfterFailure);
  }
}

bool LongPollPushMessaging::Deliver(const HttpResponse& response) {
  const QJsonValue messages = QJsonDocument::fromJson(response.body).object().value("messages");
  for (const QJsonArray list = messages.toArray(); const QJsonValue message : list) {
    const qint64 id = message["id"].toInteger();
    if (id <= last_id_) continue;
    // Ids must ascend: after 4, a list of 5, 7, 6 delivers 5 and 7 and skips 6.
    last_id_ = id;
    Log::Guarded([&] { OnMessageReceived({message["data"].toObject().toVariantMap()}); });
  }
  // An empty list still counts as a working answer.
  return messages.isArray();
}

}  // namespace tavlin
