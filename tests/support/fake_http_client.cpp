#include "support/fake_http_client.h"

#include <QUrl>
#include <QUrlQuery>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"

namespace tavlin::test {

QString SentRequest::Path() const { return QUrl(url).path(); }

QMap<QString, QString> SentRequest::Params() const {
  QMap<QString, QString> params;
  const QUrlQuery query(url.section('?', 1).replace('+', "%20"));
  for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) params[name] = value;
  if (form) {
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
  transfers_.clear();
  FrameLoop::Instance().EveryFrame(Phase::kInput, this, [this] { Poll(); });
}

void FakeHttpClient::Configure(const HttpSettings& settings) {
  settings_ = settings;
  if (forward_to_) forward_to_->Configure(settings);
}

HttpTransferId FakeHttpClient::Send(HttpRequest request, OnComplete on_complete) {
  requests_.push_back({std::move(request)});
  transfers_[++last_id_] = {requests_.back(), std::move(on_complete)};
  return last_id_;
}

void FakeHttpClient::Abort(HttpTransferId transfer) {
  const auto found = transfers_.find(transfer);
  if (found == transfers_.end()) return;
  found->second.aborted = true;
  if (found->second.forwarded) forward_to_->Abort(found->second.forwarded);
}

bool FakeHttpClient::IsBusy() const {
  return std::ranges::any_of(transfers_ | std::views::values, [this](const Transfer& transfer) {
    return transfer.request.channel != HttpChannel::kLongPoll && !IsHeld(transfer);
  });
}

bool FakeHttpClient::IsHeld(const Transfer& transfer) const {
  return !transfer.aborted && std::ranges::any_of(held_paths_, [&](const QString& path) {
    return transfer.request.Path().endsWith(path);
  });
}

void FakeHttpClient::Poll() {
  const auto keys = transfers_ | std::views::keys;
  for (const HttpTransferId id : std::vector(keys.begin(), keys.end())) {
    Transfer& transfer = transfers_.at(id);
    if (!transfer.forwarded && !IsHeld(transfer)) Answer(id, transfer);
  }
}

void FakeHttpClient::Answer(HttpTransferId id, Transfer& transfer) {
  if (transfer.aborted) return Complete(id, HttpFailure(HttpState::kAborted));

  const auto matches = [path = transfer.request.Path()](const auto& entry) {
    return path.endsWith(entry.first);
  };
  if (const auto script = std::ranges::find_if(scripts_, matches); script != scripts_.end()) {
    const HttpResponse response = script->second;
    scripts_.erase(script);
    return Complete(id, response);
  }
  if (const auto handler = std::ranges::find_if(handlers_, matches); handler != handlers_.end()) {
    return Complete(id, handler->second(transfer.request));
  }
  if (!forward_to_) return Complete(id, HttpFailure());
  transfer.forwarded = forward_to_->Send(
      transfer.request,
      Weak(this, [this, id](const HttpResponse& response) { Complete(id, response); }));
}

void FakeHttpClient::Complete(HttpTransferId id, const HttpResponse& response) {
  if (const auto transfer = transfers_.extract(id)) {
    Log::Guarded([&] { transfer.mapped().on_complete(response); });
  }
}

}  // namespace tavlin::test
