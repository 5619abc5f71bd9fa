#include "server_client/network/svc_network.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/core/wiring.h"
#include "protocol/dto/error.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/network_shell.h"
#include "server_client/network/request.h"

namespace tavlin {
namespace {

using ErrorPtr = std::shared_ptr<dto::ErrorResponseDto>;

constexpr int kNoAnswer = 0;
constexpr int kNotFound = 404;

QString Stamped(const QString& pattern, const auto&... arguments) {
  return Format("{0} - realtimeSinceStartup: {1} sec", Format(pattern, arguments...),
                Time::RealTime());
}

std::function<void()> HideThenRetry(void (INetworkShell::*hide_popup)()) {
  return [hide_popup] {
    (Wiring::Get<INetworkShell>().*hide_popup)();
    SvcNetwork::Instance().FlushAndRetry();
  };
}

}  // namespace

void SvcNetwork::OnStart() {
  ConfigureHTTPManager();
  SvcConfigManager::Instance().OnConfigChanged.Add(this, &SvcNetwork::ConfigureHTTPManager);
}

void SvcNetwork::Kill(const RequestPtr& request) {
  if (IsPending(*request)) return request->Cancel();
  LogWarning(Stamped("Try to kill not pending request  for {0}.", request->Service()));
}

void SvcNetwork::Flush() {
  for (const RequestPtr& request : std::vector(pending_requests_)) Kill(request);
}

void SvcNetwork::FlushAndRetry() {
  for (const RequestPtr& request : std::vector(pending_requests_)) Retry(request);
}

RequestPtr SvcNetwork::CreateRequest(const QString& service, RequestParameters parameters,
                                     std::optional<HttpForm> form, const pruvel::Schema& reply_type,
                                     OnSuccess<void> on_success, OnServiceError on_error,
                                     SpinnerOptions spinner) {
  const int number = ++requests_created_;
  if (!on_error) on_error = [](const ErrorPtr&) {};

  QString key = parameters.Text(CC::REQUEST_KEY_PARAMETER_KEY);
  const QString act = key.isNull() ? QString() : Act(service, parameters, form);
  const QString target = Target(service, parameters);
  if (const auto known = KnownKey(act); !known.isNull()) {
    key = known;
    parameters.Replace(CC::REQUEST_KEY_PARAMETER_KEY, key);
  } else if (!act.isEmpty()) {
    act_keys_[act] = {.key = key, .target = target};
  }
  // An answer ends the act; without one its key is kept, for a while, for the same act again.
  const auto ended = [this, act, key, target](bool answered) {
    if (act.isEmpty()) return;
    if (answered) return Answered(act, key, target);
    if (const auto known = act_keys_.find(act);
        known != act_keys_.end() && known->second.key == key && !known->second.kept_since) {
      known->second.kept_since = Time::RealTime();
    }
  };
  auto resends = std::make_shared<int>(0);
  // Whether a try may have reached the server; one that could not connect did not.
  auto reached = std::make_shared<bool>(false);

  const auto sent = [this](Request& request) {
    if (!IsPending(request)) pending_requests_.push_back(request.shared_from_this());
  };
  const auto withdrawn = [this, ended](Request& request) {
    Unlist(request);
    ended(false);
  };
  const auto success = [this, on_success, ended](Request& request,
                                                 const std::shared_ptr<void>& result) {
    Unlist(request);
    ended(true);
    on_success(result);
  };
  const auto service_error = [=, this](Request& request, const ErrorPtr& error) {
    Unlist(request);
    ended(true);
    LogWarning(Stamped("service error, url: {0}, hash: {1}, code: {2}, message: '{3}'", service,
                       number, error->code, error->message));
    on_error(error);
  };
  const auto network_error = [=, this](Request& request, int status, const QString& message) {
    LogError(Stamped("network error, url: {0}, hash: {1}, code: {2}, message: '{3}'", service,
                     number, status, message));
    const bool unanswered = !act.isEmpty() && ErrorCodes::IsUnanswered(status);
    if (status != ErrorCodes::CONNECTION_TIMEOUT_CODE) *reached = true;
    if (NetworkError(request, status)) {
      if (!IsPending(request)) ended(false);
      return;
    }
    // The server may have acted on it, and answers it again as it first did.
    if (unanswered && *resends < SvcConfigManager::Instance().KeyedResendCount()) {
      return ResendLater(request, ++*resends, spinner.show);
    }
    Unlist(request);
    if (unanswered && !*reached) {
      act_keys_.erase(act);
    } else {
      ended(!unanswered);
    }
    // The last try's failure does not tell whether an earlier one reached the server.
    const bool acted = unanswered && *reached && status == ErrorCodes::CONNECTION_TIMEOUT_CODE;
    on_error(dto::Ref<dto::ErrorResponseDto>(dto::ErrorResponseDto{
        .message = acted ? "TimedOut" : message,
        .code = QString::number(acted ? ErrorCodes::REQUEST_TIMEOUT_CODE : status)}));
  };

  const auto request =
      std::make_shared<Request>(service, std::move(parameters), std::move(form), reply_type,
                                Request::Routes{.sent = Weak(this, sent),
                                                .withdrawn = Weak(this, withdrawn),
                                                .success = Weak(this, success),
                                                .service_error = Weak(this, service_error),
                                                .network_error = Weak(this, network_error)});
  if (spinner.show && !act.isEmpty()) request->KeepSpinner();
  request->Send(spinner);
  return request;
}

QString SvcNetwork::Act(const QString& service, const RequestParameters& parameters,
                        const std::optional<HttpForm>& form) {
  if (parameters.IsDistinct()) {
    return service + '#' + parameters.Text(CC::REQUEST_KEY_PARAMETER_KEY);
  }
  QString act = service + parameters.QueryWithout(CC::REQUEST_KEY_PARAMETER_KEY);
  // Another picture is another act.
  if (form && form->binary_part) {
    act +=
        '#' +
        QString::fromLatin1(
            QCryptographicHash::hash(form->binary_part->data, QCryptographicHash::Sha256).toHex());
  }
  return act;
}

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

QString SvcNetwork::KnownKey(const QString& act) {
  const auto known = act_keys_.find(act);
  if (known == act_keys_.end()) return {};
  // The server keeps its answers far longer; within this time the same act is a repeat of it.
  if (known->second.kept_since &&
      Time::RealTime() - *known->second.kept_since > SvcConfigManager::Instance().KeyedKeepTime()) {
    act_keys_.erase(known);
    return {};
  }
  return known->second.key;
}

void SvcNetwork::Answered(const QString& act, const QString& key, const QString& target) {
  // A later answer on the same thing may have changed what an unknown act would do now.
  std::erase_if(act_keys_, [&](const auto& entry) {
    const auto& [known_act, known] = entry;
    if (known_act == act) return known.key == key;
    return known.target == target && known.kept_since.has_value();
  });
}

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

void SvcNetwork::ResendLater(Request& request, int resend, bool spinner) {
  auto* shell = Wiring::Find<INetworkShell>();
  // The player waits for the act as long as it is tried.
  if (shell && spinner) shell->ShowSpinner(request.Service(), /*immediately=*/true);
  const double pause = SvcConfigManager::Instance().KeyedResendPause() * std::pow(2.0, resend - 1);
  CallAfter(this, pause, [this, waiting = request.weak_from_this()] {
    const auto request = waiting.lock();
    if (request && IsPending(*request) && !request->InFlight()) request->Retry();
  });
}

bool SvcNetwork::IsPending(const IRequest& request) const {
  return std::ranges::any_of(pending_requests_,
                             [&](const RequestPtr& pending) { return pending.get() == &request; });
}

void SvcNetwork::Unlist(const IRequest& request) {
  std::erase_if(pending_requests_,
                [&](const RequestPtr& pending) { return pending.get() == &request; });
}

bool SvcNetwork::NetworkError(const IRequest& request, int status) {
  auto* shell = Wiring::Find<INetworkShell>();
  switch (status) {
    case kNoAnswer:
      if (shell) shell->ShowNoNetworkPopup(HideThenRetry(&INetworkShell::HideNoNetworkPopup));
      return true;
    case ErrorCodes::MAINTENANCE_STATUS_CODE:
      if (shell) shell->ShowMaintenancePopup(HideThenRetry(&INetworkShell::HideMaintenancePopup));
      return true;
    // A server that no longer has a path has retired this version of the app.
    case kNotFound:
    case ErrorCodes::UNSUPPORTED_VERSION_ERROR_CODE:
      Unlist(request);
      Flush();
      if (shell) shell->SetApplicationVersionNotSupported();
      return true;
    case ErrorCodes::CONNECTION_ABORTED:
      Unlist(request);
      return true;
    default:
      return false;
  }
}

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
