#pragma once

#include <QMap>
#include <QObject>

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "platform/http/http_client.h"

namespace tavlin::test {

/// A request as a server would see it.
struct SentRequest : HttpRequest {
  QString Path() const;
  /// The query's or the form's fields, decoded.
  QMap<QString, QString> Params() const;
  QString Param(const QString& name) const { return Params().value(name); }
};

HttpResponse HttpReply(QByteArray body, int status = 200);
/// By default, no answer at all.
HttpResponse HttpFailure(HttpState state = HttpState::kError);

/// Records requests and answers them in the next frame. A `path` matches every request whose path
/// ends with it, so "" matches all. A request is answered by the first of: the oldest matching
/// `Script`, the newest matching `Handle`, the client of `ForwardTo`; else it gets no answer.
class FakeHttpClient final : public QObject, public IHttpClient {
 public:
  using Handler = std::function<HttpResponse(const SentRequest&)>;

  /// Answers the next matching request, once.
  void Script(const QString& path, HttpResponse response);
  /// Answers every matching request.
  void Handle(const QString& path, Handler handler);
  void Handle(const QString& path, HttpResponse response);
  /// Lets the requests that nothing else answers reach a real server.
  void ForwardTo(std::shared_ptr<IHttpClient> client) { forward_to_ = std::move(client); }

  /// The next matching request reaches its answerer `seconds` after it was sent, on the app's
  /// clock, as over a slow network. When the request time-out is shorter, the app gets a time-out
  /// at that moment, and the answer that comes later goes nowhere.
  void Late(const QString& path, double seconds) { late_.emplace_back(path, seconds); }
  /// Keeps matching requests unanswered, without making the client busy, until `Release`.
  void Hold(const QString& path) { held_paths_ << path; }
  void Release(const QString& path) { held_paths_.removeAll(path); }

  std::vector<SentRequest> Requests(const QString& path = {}) const;
  int Count(const QString& path = {}) const { return static_cast<int>(Requests(path).size()); }
  /// Throws when there is none.
  SentRequest Last(const QString& path = {}) const;
  void ClearRequests() { requests_.clear(); }
  const HttpSettings& settings() const { return settings_; }

  /// Starts answering in the frames of the current launch, and forgets the last one's transfers.
  void Attach();

  void Configure(const HttpSettings& settings) override;
  HttpTransferId Send(HttpRequest request, OnComplete on_complete) override;
  void Abort(HttpTransferId transfer) override;
  bool IsBusy() const override;

 private:
  struct Transfer {
    SentRequest request;
    OnComplete on_complete;
    bool aborted = false;
    HttpTransferId forwarded = 0;
    /// By the clock's real time: when it reaches its answerer, and when the app gives up on it.
    std::optional<double> due;
    std::optional<double> given_up;
  };

  bool IsHeld(const Transfer& transfer) const;
  void Poll();
  void Answer(HttpTransferId id, Transfer& transfer);
  /// Hands the request to whatever would answer it, and drops the answer.
  void Deliver(const SentRequest& request);
  void Complete(HttpTransferId id, const HttpResponse& response);

  HttpSettings settings_;
  std::deque<std::pair<QString, HttpResponse>> scripts_;
  std::deque<std::pair<QString, Handler>> handlers_;
  std::shared_ptr<IHttpClient> forward_to_;
  QStringList held_paths_;
  std::deque<std::pair<QString, double>> late_;
  /// Given up on by the app, still on their way to the server, by when they reach it.
  std::vector<std::pair<SentRequest, double>> stragglers_;
  std::vector<SentRequest> requests_;
  std::map<HttpTransferId, Transfer> transfers_;
  HttpTransferId last_id_ = 0;
};

}  // namespace tavlin::test
