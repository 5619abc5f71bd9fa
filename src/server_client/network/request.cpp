/*
 * Sends a request through the HTTP client and turns the result into a call of one of its routes.
 * Send starts a transfer, RequestComplete sorts its end state, and Success decodes the body into a
 * result or a server error. A non-zero `transfer_` means that a transfer is in flight, and
 * `generation_` tells its completion from that of an aborted one. Cancel and Retry both rely on
 * AbortTransfer to make the old completion harmless before they go on.
 */
#include "server_client/network/request.h"

#include <QScopedValueRollback>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/error.h"
#include "protocol/pruvel_helper.h"
#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/network_shell.h"

namespace tavlin {
namespace {

/// The server writes the names it gives (of bets, cities, the computer) in this language.
std::pair<QString, QString> InterfaceLanguage() {
  // The locale's underscore becomes the hyphen that language tags use: "de_DE" is sent as "de-DE".
  return {"Accept-Language",
          QString(AppContext::Instance().UserSettings().Locale()).replace('_', '-')};
}

}  // namespace

Request::Request(QString service, RequestParameters parameters, std::optional<HttpForm> form,
                 const pruvel::Schema& reply_type, Routes routes)
    : service_(std::move(service)),
      parameters_(std::move(parameters)),
      form_(std::move(form)),
      reply_type_(reply_type),
      routes_(std::move(routes)) {
  // Must come before the form takes its fields, or a POST would go out without the version. A
  // version given by the caller is kept.
  if (!parameters_.Contains(CC::BUNDLE_VERSION_PARAMETER_KEY)) {
    parameters_.Add({CC::BUNDLE_VERSION_PARAMETER_KEY, ConfigManager::BUNDLE_VERSION()});
  }
  if (form_) form_->fields = parameters_.Fields();
}

void Request::Send(SpinnerOptions spinner) {
  hide_spinner_immediately_ = spinner.hide_immediately;
  if (transfer_ != 0) return Log::Error("call send twice for {0}", URLPostRequest());
  start_time_ = Time::UnixMilliseconds();
  end_time_ = 0;

  // A POST carries its parameters in the form, so its address stays bare; a GET has them in the
  // query. The callback holds the request, which therefore lives on when the caller lets go of it.
  transfer_ = Wiring::Get<IHttpClient>().Send(
      {.url = form_ ? URLPostRequest() : URLRequest(),
       .method = form_ ? HttpMethod::kPost : HttpMethod::kGet,
       .headers = {InterfaceLanguage()},
       .form = form_,
       .channel = HttpChannel::kManaged},
      [self = shared_from_this(), generation = generation_](const HttpResponse& response) {
        // A transfer started at generation 0 and then aborted finds 1 here, so its late completion
        // is dropped.
        if (self->generation_ == generation) self->RequestComplete(response);
      });
  // Runs on every send, retries included, so the route may meet a request that it already knows.
  routes_.sent(*this);

  auto* shell = Wiring::Find<INetworkShell>();
  if (shell && spinner.show && !quiet_) shell->ShowSpinner(service_, spinner.show_immediately);
}

void Request::Cancel() {
  // A route may drop the last other reference to this request while Cancel is still running.
  const auto keep_alive = shared_from_this();
  if (transfer_ == 0) {
    // Parked, or waiting for its next try: its spinner goes with it.
    auto* shell = Wiring::Find<INetworkShell>();
    if (shell && keeps_spinner_) shell->HideSpinner(service_, hide_spinner_immediately_);
    return routes_.withdrawn(*this);
  }
  // Completed at once: a frame later it would hide the spinner of a new request to the same path.
  AbortTransfer();
  // Takes the ordinary way out, so the spinner is hidden and the network route hears
  // CONNECTION_ABORTED.
  RequestComplete({.state = HttpState::kAborted});
}

void Request::Retry() {
  if (completing_) return;
  const auto* shell = Wiring::Find<INetworkShell>();
  // Clears `transfer_`, without which Send would refuse as a second send.
  AbortTransfer();
  Send({.show = keeps_spinner_ || (shell && shell->HasSpinner(service_)),
        .hide_immediately = hide_spinner_immediately_});
}

QString Request::URLPostRequest() const {
  return ConfigManager::GAME_SERVER_URL() + CC::BASE_PATH + service_;
}

qint64 Request::DurationMilliseconds() const {
  // Runs on while a transfer is in flight, and afterwards stays at the last one's length; a retry
  // starts again from zero.
  return (transfer_ != 0 ? Time::UnixMilliseconds() : end_time_) - start_time_;
}

void Request::AbortTransfer() {
  // Raised before the client is told, so that even a completion delivered from within Abort is
  // ignored.
  ++generation_;
  // The client is already gone when an owner cancels during the shutdown.
  auto* client = Wiring::Find<IHttpClient>();
  if (client && transfer_ != 0) client->Abort(transfer_);
  transfer_ = 0;
}

void Request::RequestComplete(const HttpResponse& response) {
  // Reset on every way out, so Retry is refused only while the routes run.
  const QScopedValueRollback completing(completing_, true);
  transfer_ = 0;
  end_time_ = Time::UnixMilliseconds();
  // The spinner goes before the route is called; the other way round, it would take down the
  // spinner of a new request that the route sends to the same path.
  if (auto* shell = Wiring::Find<INetworkShell>(); shell && !quiet_) {
    shell->HideSpinner(service_, hide_spinner_immediately_);
  }

  switch (response.state) {
    case HttpState::kFinished:
      if (response.IsSuccess()) return Success(response.body);
      return NetworkError(response.status, response.status == 0 ? "Unknown" : response.Text());
    case HttpState::kError:
      // The server did answer, so a body that is too large is reported like one that cannot be
      // decoded, not as a network failure.
      if (response.too_large) return ClientError(ErrorCodes::DESERIALIZE_ERROR_CODE);
      return NetworkError(response.status,
                          response.error.isEmpty() ? "Error No Exception" : response.error);
    case HttpState::kAborted:
      return NetworkError(ErrorCodes::CONNECTION_ABORTED, "Aborted");
    case HttpState::kConnectionTimedOut:
      return NetworkError(ErrorCodes::CONNECTION_TIMEOUT_CODE, "ConnectionTimedOut");
    case HttpState::kTimedOut:
      return NetworkError(ErrorCodes::REQUEST_TIMEOUT_CODE, "TimedOut");
  }
}

void Request::Success(const QByteArray& data) {
  if (data.isEmpty()) return ClientError(ErrorCodes::NULL_DATA_ERROR_CODE);

  std::shared_ptr<dto::ErrorResponseDto> error;
  std::shared_ptr<void> result;
  try {
    // A successful HTTP status can still carry an error, so the body's type is looked at before it
    // is decoded as the reply.
    if (PruvelHelper::Holds<dto::ErrorResponseDto>(data)) {
      error = PruvelHelper::deserialize<dto::ErrorResponseDto>(data);
    } else {
      result = PruvelHelper::deserialize(data, reply_type_);
    }
  } catch (const UnsupportedProtocolVersionException&) {
    // Handlers are tried in order, so this one stands ahead of the general one to keep its own
    // code.
    return ClientError(ErrorCodes::DESERIALIZE_VERSION_ERROR_CODE);
  } catch (const std::exception&) {
    return ClientError(ErrorCodes::DESERIALIZE_ERROR_CODE);
  }

  // Called outside the try block, so that an exception thrown by a route is not taken for a
  // decoding failure.
  if (!error) return routes_.success(*this, result);
  // Moved to the network route, where SvcNetwork treats this status as the end of support for the
  // app's version.
  if (error->code == ErrorCodes::UNSUPPORTED_VERSION) {
    return NetworkError(ErrorCodes::UNSUPPORTED_VERSION_ERROR_CODE, error->code);
  }
  routes_.service_error(*this, error);
}

void Request::NetworkError(int status, const QString& message) {
  routes_.network_error(*this, status, message);
}

// Wraps a local failure as a server error whose code is the number in decimal text, so that
// callers handle both in one place.
void Request::ClientError(int code) {
  routes_.service_error(
      *this, dto::Ref<dto::ErrorResponseDto>(dto::ErrorResponseDto{.code = QString::number(code)}));
}

}  // namespace tavlin
