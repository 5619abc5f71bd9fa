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
/// So is the same act asked for while it is still being tried. A kept key is let go after a while,
/// and as soon as another request on the same thing is answered, since a later act that happens to
/// look the same is another one.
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
  /// After every spinner was taken down: the acts still being tried block the screen again, so
  /// that the player cannot ask for one of them a second time.
  void ShowSpinnersOfPendingActs();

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
  /// What the request asks for: the same act asked for again is the same request.
  static QString Act(const QString& service, const RequestParameters& parameters,
                     const std::optional<HttpForm>& form);
  /// What a request acts on: its path, and the game, room, pack or opponent it names.
  static QString Target(const QString& service, const RequestParameters& parameters);
  /// The key of the act while it is pending, or kept after no answer; null when there is none.
  QString KnownKey(const QString& act);
  void Answered(const QString& act, const QString& key, const QString& target);
  void Unlist(const IRequest& request);
  void ResendLater(Request& request, int resend, bool spinner);
  /// True when the failure is settled here and must not reach the caller.
  bool NetworkError(const IRequest& request, int status);
  void ConfigureHTTPManager();

  std::vector<RequestPtr> pending_requests_;
  struct ActKey {
    QString key;
    QString target;
    /// Since when no try of the act is pending, in real time; unset while one is.
    std::optional<double> kept_since{};
  };
  /// The keys of the acts whose fate is not known yet, by path and parameters without the key.
  std::map<QString, ActKey> act_keys_;
  int requests_created_ = 0;
};

}  // namespace tavlin
