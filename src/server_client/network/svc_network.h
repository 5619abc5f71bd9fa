#pragma once

#include <map>
#include <optional>
#include <vector>

#include "foundation/services/svc.h"
#include "platform/http/http_message.h"
#include "protocol/pruvel/schema.h"
#include "server_client/network/i_request.h"
#include "server_client/network/request_parameters.h"
#include "server_client/network/spinner_options.h"

namespace tavlin {

class Request;

/// The road of every call to the game server. An outcome reaches at most one of the two callbacks,
/// in a later frame. No answer and maintenance park the request behind a popup until it is sent
/// again; a refused app version and a cancellation end it without a callback.
///
/// A request with a key changes something on the server, which may have acted on it although its
/// answer never came. Such a request is sent again quietly, with its key, a few times; only when
/// none of these tries is answered does the caller get the failure. Its key is then kept, so that
/// the same act asked for again is the same request to the server, which acts on it at most once.
class SvcNetwork : public Svc<SvcNetwork> {
 public:
  void OnStart() override;

  /// A GET with the parameters, and "version", as its query.
  template <typename TResult>
  RequestPtr Send(const QString& service, RequestParameters parameters,
                  OnSuccess<TResult> on_success, OnServiceError on_error,
                  SpinnerOptions spinner = kNoSpinner) {
    return CreateRequest(service, std::move(parameters), std::nullopt, TResult::kSchema,
                         Untyped(std::move(on_success)), std::move(on_error), spinner);
  }

  /// A POST with the parameters as the fields of `form`, which gives the kind and any binary part.
  template <typename TResult>
  RequestPtr SendPost(const QString& service, RequestParameters parameters,
                      OnSuccess<TResult> on_success, OnServiceError on_error,
                      SpinnerOptions spinner = kNoSpinner, HttpForm form = {}) {
    return CreateRequest(service, std::move(parameters), std::move(form), TResult::kSchema,
                         Untyped(std::move(on_success)), std::move(on_error), spinner);
  }

  /// A POST that is url-encoded however long its fields are.
  template <typename TResult>
  RequestPtr SendPostForm(const QString& service, RequestParameters parameters,
                          OnSuccess<TResult> on_success, OnServiceError on_error,
                          SpinnerOptions spinner = kNoSpinner) {
    return SendPost(service, std::move(parameters), std::move(on_success), std::move(on_error),
                    spinner, {.kind = HttpForm::Kind::kUrlEncoded});
  }

  void Retry(const RequestPtr& request) { request->Retry(); }
  /// Cancels a pending request; only warns about any other.
  void Kill(const RequestPtr& request);
  /// Cancels every pending request.
  void Flush();
  /// Sends every pending request again.
  void FlushAndRetry();

  /// In flight or parked, oldest first.
  const std::vector<RequestPtr>& PendingRequests() const { return pending_requests_; }
  /// Whether its callbacks are still to come.
  bool IsPending(const IRequest& request) const;

 private:
  template <typename TResult>
  static OnSuccess<void> Untyped(OnSuccess<TResult> on_success) {
    return [on_success = std::move(on_success)](const std::shared_ptr<void>& result) {
      if (on_success) on_success(std::static_pointer_cast<TResult>(result));
    };
  }

  RequestPtr CreateRequest(const QString& service, RequestParameters parameters,
                           std::optional<HttpForm> form, const pruvel::Schema& reply_type,
                           OnSuccess<void> on_success, OnServiceError on_error,
                           SpinnerOptions spinner);
  void Unlist(const IRequest& request);
  void ResendLater(Request& request, int resend, bool spinner);
  /// True when the failure is settled here and must not reach the caller.
  bool NetworkError(const IRequest& request, int status);
  void ConfigureHTTPManager();

  std::vector<RequestPtr> pending_requests_;
  /// The keys of the acts whose fate is not known, by path and parameters.
  std::map<QString, QString> unsettled_keys_;
  int requests_created_ = 0;
};

}  // namespace tavlin
