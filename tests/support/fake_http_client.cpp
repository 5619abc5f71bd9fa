/*
 * Stores what the app sends and settles it frame by frame. `Send` only records the request and
 * opens a transfer; `Poll`, run in the input phase of each frame, decides which transfers are
 * ripe, `Answer` picks the source of the reply, and `Complete` closes the transfer and calls the
 * app back. Scripts, handlers, held paths and delays are kept across `Attach`, which drops just
 * the open transfers.
 */
#include "support/fake_http_client.h"

#include <QUrl>
#include <QUrlQuery>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"

namespace tavlin::test {

QString SentRequest::Path() const { return QUrl(url).path(); }

QMap<QString, QString> SentRequest::Params() const {
  QMap<QString, QString> params;
  // `QUrlQuery` leaves a plus sign as it is, so it is turned into an encoded space first: "a+b"
  // gives "a b", while a real plus, sent as %2B, survives.
  const QUrlQuery query(url.section('?', 1).replace('+', "%20"));
  for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) params[name] = value;
  if (form) {
    // Runs after the query, so a form field wins over a query field of the same name.
    for (const auto& [name, value] : form->fields) params[name] = value;
  }
  return params;
}

HttpResponse HttpReply(QByteArray body, int status) {
  return {.status = status, .body = std::move(body)};
}

HttpResponse HttpFailure(HttpState state) { return {.state = state, .error = "No answer"}; }

void FakeHttpClient::Script(const QString& path, HttpResponse response) {
  scripts_.emplace_back(path, std::move(response));
}

void FakeHttpClient::Handle(const QString& path, Handler handler) {
  // The newest handler goes to the front, where the search from the start finds it first; scripts
  // are appended instead, so the oldest comes first.
  handlers_.emplace_front(path, std::move(handler));
}

void FakeHttpClient::Handle(const QString& path, HttpResponse response) {
  Handle(path, [response = std::move(response)](const SentRequest&) { return response; });
}

std::vector<SentRequest> FakeHttpClient::Requests(const QString& path) const {
  std::vector<SentRequest> matching;
  std::ranges::copy_if(requests_, std::back_inserter(matching),
                       [&](const SentRequest& request) { return request.Path().endsWith(path); });
  return matching;
}

SentRequest FakeHttpClient::Last(const QString& path) const {
  const auto matching = Requests(path);
  if (matching.empty()) throw Error("No request was sent to " + path);
  return matching.back();
}

void FakeHttpClient::Attach() {
  // The callbacks of the dropped transfers are never called.
  transfers_.clear();
  FrameLoop::Instance().EveryFrame(Phase::kInput, this, [this] { Poll(); });
}

void FakeHttpClient::Configure(const HttpSettings& settings) {
  settings_ = settings;
  if (forward_to_) forward_to_->Configure(settings);
}

HttpTransferId FakeHttpClient::Send(HttpRequest request, OnComplete on_complete) {
  requests_.push_back({std::move(request)});
  Transfer& transfer = transfers_[++last_id_] = {requests_.back(), std::move(on_complete)};
  const auto late = std::ranges::find_if(
      late_, [&](const auto& entry) { return transfer.request.Path().endsWith(entry.first); });
  if (late != late_.end()) {
    const double now = Time::RealTime();
    transfer.due = now + late->second;
    // With a delay of 5 and a time-out of 3, the transfer is given up at now + 3 and due at now +
    // 5. With a time-out of 10, or of 0 for none, it is just answered at now + 5.
    if (settings_.request_timeout > 0 && settings_.request_timeout < late->second) {
      transfer.given_up = now + settings_.request_timeout;
    }
    late_.erase(late);
  }
  return last_id_;
}

void FakeHttpClient::Abort(HttpTransferId transfer) {
  const auto found = transfers_.find(transfer);
  if (found == transfers_.end()) return;
  // The callback doesn't run here: the next `Poll` completes the transfer as aborted. One that was
  // forwarded is left to the other client to complete.
  found->second.aborted = true;
  if (found->second.forwarded) forward_to_->Abort(found->second.forwarded);
}

bool FakeHttpClient::IsBusy() const {
  return std::ranges::any_of(transfers_ | std::views::values, [this](const Transfer& transfer) {
    // An aborted transfer no longer counts as held, so it keeps the client busy until its callback
    // has run.
    return transfer.request.channel != HttpChannel::kLongPoll && !IsHeld(transfer);
  });
}

bool FakeHttpClient::IsHeld(const Transfer& transfer) const {
  return !transfer.aborted && std::ranges::any_of(held_paths_, [&](const QString& path) {
    return transfer.request.Path().endsWith(path);
  });
}

void FakeHttpClient::Poll() {
  const double now = Time::RealTime();
  const auto arrived = [now](const auto& straggler) { return straggler.second <= now; };
  std::vector<std::pair<SentRequest, double>> arriving;
  std::ranges::copy_if(stragglers_, std::back_inserter(arriving), arrived);
  std::erase_if(stragglers_, arrived);
  // Late arrivals reach the server before this frame's other requests are answered.
  for (const auto& [request, due] : arriving) Deliver(request);

  const auto keys = transfers_ | std::views::keys;
  // Works on a copy of the ids, because completing a transfer erases it and its callback may send
  // more. Those new requests wait for the next frame.
  for (const HttpTransferId id : std::vector(keys.begin(), keys.end())) {
    Transfer& transfer = transfers_.at(id);
    // Checked before `due`, since a transfer that is given up is by definition not due yet. Its
    // request lives on as a straggler, so the server still sees it.
    if (transfer.given_up && *transfer.given_up <= now && !transfer.aborted) {
      stragglers_.emplace_back(transfer.request, *transfer.due);
      Complete(id, HttpFailure(HttpState::kTimedOut));
    } else if (transfer.due && *transfer.due > now && !transfer.aborted) {
      // An abort doesn't wait for the delay to pass.
      continue;
    } else if (!transfer.forwarded && !IsHeld(transfer)) {
      Answer(id, transfer);
    }
  }
}

void FakeHttpClient::Deliver(const SentRequest& request) {
  const auto matches = [path = request.Path()](const auto& entry) {
    return path.endsWith(entry.first);
  };
  // A straggler uses up a script like any other request, and a handler runs for its side effects
  // alone.
  if (const auto script = std::ranges::find_if(scripts_, matches); script != scripts_.end()) {
    scripts_.erase(script);
  } else if (const auto handler = std::ranges::find_if(handlers_, matches);
             handler != handlers_.end()) {
    handler->second(request);
  } else if (forward_to_) {
    forward_to_->Send(request, [](const HttpResponse&) {});
  }
}

void FakeHttpClient::Answer(HttpTransferId id, Transfer& transfer) {
  if (transfer.aborted) return Complete(id, HttpFailure(HttpState::kAborted));

  const auto matches = [path = transfer.request.Path()](const auto& entry) {
    return path.endsWith(entry.first);
  };
  if (const auto script = std::ranges::find_if(scripts_, matches); script != scripts_.end()) {
    // Copied before the erase, which destroys the entry.
    const HttpResponse response = script->second;
    scripts_.erase(script);
    return Complete(id, response);
  }
  if (const auto handler = std::ranges::find_if(handlers_, matches); handler != handlers_.end()) {
    return Complete(id, handler->second(transfer.request));
  }
  if (!forward_to_) return Complete(id, HttpFailure());
  // The id that is kept here stops `Poll` from sending the request again in later frames.
  transfer.forwarded = forward_to_->Send(
      transfer.request,
      Weak(this, [this, id](const HttpResponse& response) { Complete(id, response); }));
}

void FakeHttpClient::Complete(HttpTransferId id, const HttpResponse& response) {
  // Taken out of the map before the callback runs, so a second completion of the same id finds
  // nothing and does nothing.
  if (const auto transfer = transfers_.extract(id)) {
    Log::Guarded([&] { transfer.mapped().on_complete(response); });
  }
}

}  // namespace tavlin::test
