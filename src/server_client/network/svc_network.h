#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/services/svc.h"
#include "platform/http/http_message.h"
#include "protocol/pruvel/schema.h"
#include "server_client/network/i_request.h"
#include "server_client/network/keyed_act.h"
#include "server_client/network/request.h"
#include "server_client/network/request_parameters.h"
#include "server_client/network/spinner_options.h"

namespace tavlin {

using ErrorPtr = std::shared_ptr<dto::ErrorResponseDto>;

/// The road of every call to the game server. An outcome reaches at most one of the two callbacks,
/// in a later frame. No answer and maintenance park the request behind a popup until it is sent
/// again; a refused app version and a cancellation end it without a callback.
///
/// A request with a key is an act that changes something on the server, which may have acted on it
/// although its answer never came: its life is a `KeyedAct`. The caller waits one time-out at most,
/// and then hears that the answer is awaited (as a failure with -408); the act is settled in the
/// background, and what the answer says goes to the teller of news of its path, not to the caller.
/// The same act asked for again while it is tried is not sent twice; while it is awaited, asking
/// settles it, and the answer is news of the earlier act too.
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
  /// Who tells the player what became of an act on `service` that had been awaited.
  void TellNewsOf(const QString& service, NewsTeller tell) { tellers_[service] = std::move(tell); }
  /// The same, reading the answer as the reply that `service` is asked for with.
  template <typename TResult>
  requires requires { TResult::kSchema; }
  void TellNewsOf(const QString& service,
                  std::function<void(const ActNews&, const TResult*)> tell) {
    tellers_[service] = [service, tell = std::move(tell)](const ActNews& news) {
      if (&news.reply_type != &TResult::kSchema) {
        return Log::Error("the news of {0} is not of the type its teller reads", service);
      }
      tell(news, static_cast<const TResult*>(news.result.get()));
    };
  }

  /// Who tells the player what became of an awaited act whose path has no teller of its own.
  void TellNewsOfOtherActs(NewsTeller tell) { other_acts_teller_ = std::move(tell); }
  /// The player leaves, or another takes their place: what became of their acts is no news for
  /// whoever comes next.
  void ForgetActs() { acts_.clear(); }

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

  /// A log line, with the time since the start.
  static QString Stamped(const QString& pattern, const auto&... arguments) {
    return Format("{0} - realtimeSinceStartup: {1} sec", Format(pattern, arguments...),
                  Time::RealTime());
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

  using ActPtr = std::shared_ptr<KeyedAct>;
  /// The routes of one try of an act, for whoever waits for it.
  Request::Routes KeyedRoutes(const QString& act_name, const ActPtr& act, KeyedAct::Asker asker,
                              const OnSuccess<void>& on_success, const OnServiceError& on_error,
                              int number);
  /// Given up when it holds neither a result nor a refusal.
  static ActNews News(const KeyedAct& act, const std::shared_ptr<void>& result,
                      const ErrorPtr& refusal);
  /// Of a request that is never sent.
  static Request::Routes Unheard();
  void ActUnanswered(const QString& act_name, const ActPtr& act);
  /// Ends the act, and tells its news unless it was answered to its caller.
  void Settle(const QString& act_name, const ActPtr& act, const std::optional<ActNews>& news);
  void Forget(const QString& act_name, const ActPtr& act);
  void SettleLater(const QString& act_name, const ActPtr& act);
  /// The server answers again: every awaited act that is due is asked for once more.
  void SettleDueActs();
  void TrySettling(const QString& act_name);
  static KeyedAct::Pace Pace();
  void Unlist(const IRequest& request);
  /// True when the failure is settled here and must not reach the caller.
  bool NetworkError(const IRequest& request, int status);
  void ConfigureHTTPManager();

  std::vector<RequestPtr> pending_requests_;
  /// The acts whose fate is not known yet, by path and parameters without the key.
  std::map<QString, ActPtr> acts_;
  std::map<QString, NewsTeller> tellers_;
  NewsTeller other_acts_teller_;
  int requests_created_ = 0;
};

}  // namespace tavlin
