/*
 * Creates the requests to the game server and keeps track of them until their outcome. A plain
 * request is listed in `pending_requests_` when it is sent and taken off before its callback runs.
 * A request with a key becomes a KeyedAct, stored in `acts_` under the name that Act builds, so
 * that asking again finds the earlier act. NetworkError deals with the failures that concern the
 * whole app; those that show a popup leave the request listed, so that the popup's retry can send
 * it again.
 */
#include "server_client/network/svc_network.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/core/wiring.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/error.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/network_shell.h"
#include "server_client/network/request.h"

namespace tavlin {
namespace {

constexpr int kNotFound = 404;

// Builds the retry callback that both popups share, given the method that hides the one in
// question.
std::function<void()> HideThenRetry(void (INetworkShell::*hide_popup)()) {
  return [hide_popup] {
    (Wiring::Get<INetworkShell>().*hide_popup)();
    // Retries every pending request, not only the one whose failure raised the popup. The popup is
    // hidden first, so that one raised by a new failure stays up.
    SvcNetwork::Instance().FlushAndRetry();
  };
}

}  // namespace

// Configures the client once at the start and again on each change of the configuration. A change
// of the local player makes it forget the acts.
void SvcNetwork::OnStart() {
  ConfigureHTTPManager();
  SvcConfigManager::Instance().OnConfigChanged.Add(this, &SvcNetwork::ConfigureHTTPManager);
  AppContext::Instance().OnLocalPlayerChanged.Add(this, &SvcNetwork::ForgetActs);
}

void SvcNetwork::Kill(const RequestPtr& request) {
  // A request that is not listed is left alone and only logged.
  if (IsPending(*request)) return request->Cancel();
  LogWarning(Stamped("Try to kill not pending request  for {0}.", request->Service()));
}

void SvcNetwork::Flush() {
  // Loops over a copy, because cancelling a request takes it off the list through its route.
  for (const RequestPtr& request : std::vector(pending_requests_)) Kill(request);
  ForgetActs();
}

void SvcNetwork::FlushAndRetry() {
  for (const RequestPtr& request : std::vector(pending_requests_)) Retry(request);
}

// With a key among the parameters, the request becomes a try of an act; without one, it is sent as
// a plain request. For a plain request, `on_error` is not called when NetworkError has dealt with
// the failure, so a caller cannot count on hearing of each one.
RequestPtr SvcNetwork::CreateRequest(const QString& service, RequestParameters parameters,
                                     std::optional<HttpForm> form, const pruvel::Schema& reply_type,
                                     OnSuccess<void> on_success, OnServiceError on_error,
                                     SpinnerOptions spinner) {
  const int number = ++requests_created_;
  // Lets the routes call `on_error` without checking it. `on_success` gets no such default, so a
  // plain request needs a callable one.
  if (!on_error) on_error = [](const ErrorPtr&) {};
  using enum KeyedAct::Asker;

  if (parameters.Contains(CC::REQUEST_KEY_PARAMETER_KEY)) {
    const QString name = Act(service, parameters, form);
    // Creates an empty entry for a new name, which is filled through this reference below.
    ActPtr& act = acts_[name];
    if (act && act->State() == KeyedAct::Fate::kTrying) {
      // Its first answer goes to whoever asked first; a second outcome would tell it twice.
      LogWarning(Stamped("already asked for, url: {0}, hash: {1}", service, number));
      // This request is returned without being sent, so the caller still gets a handle that is not
      // null.
      return std::make_shared<Request>(service, std::move(parameters), std::move(form), reply_type,
                                       Unheard());
    }
    // An act found here is already awaited, since the trying state has returned above. Its stored
    // parameters are tried again with their first key; the new ones are dropped along with theirs.
    const KeyedAct::Asker asker = act ? kPlayerAgain : kCaller;
    if (!act) {
      // Read before the parameters are moved into the act.
      const QString target = Target(service, parameters);
      act = std::make_shared<KeyedAct>(service, std::move(parameters), std::move(form), reply_type,
                                       target);
    }
    // `act` refers into the map, so a copy keeps the act alive should its entry go while the try
    // is being sent.
    const ActPtr held = act;
    return held->Try(asker, KeyedRoutes(name, held, asker, on_success, on_error, number), spinner,
                     Time::RealTime());
  }

  const auto sent = [this](Request& request) {
    // A retry passes here again, and must not list the request twice.
    if (!IsPending(request)) pending_requests_.push_back(request.shared_from_this());
  };
  const auto withdrawn = [this](Request& request) { Unlist(request); };
  const auto success = [this, on_success](Request& request, const std::shared_ptr<void>& result) {
    // Off the list before the callback, so that a Flush from within it does not cancel a request
    // that has already been answered.
    Unlist(request);
    on_success(result);
    SettleDueActs();
  };
  const auto service_error = [=, this](Request& request, const ErrorPtr& error) {
    Unlist(request);
    LogWarning(Stamped("service error, url: {0}, hash: {1}, code: {2}, message: '{3}'", service,
                       number, error->code, error->message));
    on_error(error);
    SettleDueActs();
  };
  const auto network_error = [=, this](Request& request, int status, const QString& message) {
    LogError(Stamped("network error, url: {0}, hash: {1}, code: {2}, message: '{3}'", service,
                     number, status, message));
    // True means dealt with: the caller hears nothing, and the request may still be listed for a
    // retry.
    if (NetworkError(request, status)) return;
    Unlist(request);
    // Reached by the remaining statuses, such as REQUEST_TIMEOUT_CODE: the caller gets an error
    // whose code is the status in decimal text.
    on_error(dto::Ref<dto::ErrorResponseDto>(
        dto::ErrorResponseDto{.message = message, .code = QString::number(status)}));
  };
  const auto request =
      std::make_shared<Request>(service, std::move(parameters), std::move(form), reply_type,
                                Request::Routes{.sent = Weak(this, sent),
                                                .withdrawn = Weak(this, withdrawn),
                                                .success = Weak(this, success),
                                                .service_error = Weak(this, service_error),
                                                .network_error = Weak(this, network_error)});
  request->Send(spinner);
  return request;
}

// Names an act so that asking for the same thing twice gives the same name. The key is left out,
// as it may differ between the two: "/play/word2" with a=1 is named "/play/word2?a=1" under either
// key. A distinct act is named by its key instead, as in "/play/word2#k1", so equal parameters do
// not join two of them.
QString SvcNetwork::Act(const QString& service, const RequestParameters& parameters,
                        const std::optional<HttpForm>& form) {
  if (parameters.IsDistinct()) {
    return service + '#' + parameters.Text(CC::REQUEST_KEY_PARAMETER_KEY);
  }
  QString act = service + parameters.QueryWithout(CC::REQUEST_KEY_PARAMETER_KEY);
  // Another picture is another act.
  if (form && form->binary_part) {
    // The hash adds 64 hex digits however large the picture is.
    act +=
        '#' +
        QString::fromLatin1(
            QCryptographicHash::hash(form->binary_part->data, QCryptographicHash::Sha256).toHex());
  }
  return act;
}

// Coarser than Act: only the service and these ids count, so acts that differ in other parameters
// share a target. The order is that of this list, not that of the parameters. With none of the
// ids, the target is the service alone.
QString SvcNetwork::Target(const QString& service, const RequestParameters& parameters) {
  QString target = service;
  for (const QString& name :
       {CC::GAME_ID_PARAMETER_KEY, CC::CHATROOM_ID_PARAMETER_KEY, CC::PRODUCT_ID_PARAMETER_KEY,
        CC::OPPONENT_ID_PARAMETER_KEY, CC::OPPONENT_PUBLIC_ID_PARAMETER_KEY}) {
    if (const QString text = parameters.Text(name); !text.isNull())
      target += '&' + name + '=' + text;
  }
  return target;
}

// Brings back the spinners that KeepSpinner asked for, when something has taken them all down
// while their requests are still pending.
void SvcNetwork::ShowSpinnersOfPendingActs() {
  auto* shell = Wiring::Find<INetworkShell>();
  if (!shell) return;
  // Only the requests made here are listed.
  for (const RequestPtr& pending : pending_requests_) {
    if (static_cast<const Request&>(*pending).KeepsSpinner()) {
      shell->ShowSpinner(pending->Service(), /*immediately=*/true);
    }
  }
}

bool SvcNetwork::IsPending(const IRequest& request) const {
  // Compares addresses, not paths, so two requests to the same path are told apart.
  return std::ranges::any_of(pending_requests_,
                             [&](const RequestPtr& pending) { return pending.get() == &request; });
}

void SvcNetwork::Unlist(const IRequest& request) {
  std::erase_if(pending_requests_,
                [&](const RequestPtr& pending) { return pending.get() == &request; });
}

// Returns true when the failure needs no word to the caller. It does so even without a shell, when
// no popup can be shown.
bool SvcNetwork::NetworkError(const IRequest& request, int status) {
  auto* shell = Wiring::Find<INetworkShell>();
  switch (status) {
    case ErrorCodes::NO_ANSWER_STATUS_CODE:
      // The request stays listed on purpose: the popup's retry goes through `pending_requests_`,
      // and would miss it otherwise.
      if (shell) shell->ShowNoNetworkPopup(HideThenRetry(&INetworkShell::HideNoNetworkPopup));
      return true;
    case ErrorCodes::MAINTENANCE_STATUS_CODE:
      if (shell) shell->ShowMaintenancePopup(HideThenRetry(&INetworkShell::HideMaintenancePopup));
      return true;
    // A server that no longer has a path has retired this version of the app.
    case kNotFound:
    case ErrorCodes::UNSUPPORTED_VERSION_ERROR_CODE:
      // The failed request goes first, so that Flush cancels only the others. Those in flight come
      // back here as CONNECTION_ABORTED and are unlisted without a call to their `on_error`.
      Unlist(request);
      Flush();
      if (shell) shell->SetApplicationVersionNotSupported();
      return true;
    // The abort was asked for on this side, so there is neither a popup nor an error for the
    // caller.
    case ErrorCodes::CONNECTION_ABORTED:
      Unlist(request);
      return true;
    default:
      return false;
  }
}

// Reads all values afresh and hands them over as one set, so the same method serves the start and
// later changes. The HTTP client must be wired by then.
void SvcNetwork::ConfigureHTTPManager() {
  const SvcConfigManager& config = SvcConfigManager::Instance();
  Wiring::Get<IHttpClient>().Configure({
      .max_connections_per_server = config.MaxConnectionPerServer(),
      .keep_alive = config.KeepAliveDefaultValue(),
      .caching_disabled = config.IsCachingDisabled(),
      .max_connection_idle_time = config.MaxConnectionIdleTime(),
      .cookies_enabled = config.IsCookiesEnabled(),
      .cookie_jar_size = config.CookieJarSize(),
      .private_browsing = config.EnablePrivateBrowsing(),
      .connect_timeout = config.ConnectTimeout(),
      .request_timeout = config.RequestTimeout(),
  });
}

}  // namespace tavlin
