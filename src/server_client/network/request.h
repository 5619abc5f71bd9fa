#pragma once

#include "platform/http/http_client.h"
#include "protocol/pruvel/schema.h"
#include "server_client/network/i_request.h"
#include "server_client/network/request_parameters.h"
#include "server_client/network/spinner_options.h"

namespace tavlin {

/// One call to the game server, from its address to its decoded reply. It can be sent any number of
/// times, and each transfer that completes takes exactly one of the three routes of an outcome.
class Request final : public IRequest, public std::enable_shared_from_this<Request> {
 public:
  struct Routes {
    std::function<void(Request&)> sent;
    /// Cancelled while no transfer was in flight.
    std::function<void(Request&)> withdrawn;

    std::function<void(Request&, const std::shared_ptr<void>& result)> success;
    std::function<void(Request&, const std::shared_ptr<dto::ErrorResponseDto>&)> service_error;
    std::function<void(Request&, int status, const QString& message)> network_error;
  };

  /// With a `form` it is a POST, and the parameters become that form's fields.
  Request(QString service, RequestParameters parameters, std::optional<HttpForm> form,
          const pruvel::Schema& reply_type, Routes routes);

  void Send(SpinnerOptions spinner);

  QString Service() const override { return service_; }
  const RequestParameters& Parameters() const { return parameters_; }
  bool InFlight() const { return transfer_ != 0; }
  /// Shows its spinner on every try, however it was taken down meanwhile: while an act that
  /// changes something is tried, the player must not ask for it again.
  void KeepSpinner() { keeps_spinner_ = true; }
  bool KeepsSpinner() const { return keeps_spinner_; }
  /// Never touches a spinner: nobody waits for it, and one of the same path may be up for another.
  void MakeQuiet() { quiet_ = true; }
  void Cancel() override;
  void Retry() override;

  QString URLRequest() const { return URLPostRequest() + parameters_.Query(); }
  /// The address without parameters: the only one that may be logged.
  QString URLPostRequest() const;
  /// Of the current transfer, or else of the last one.
  qint64 DurationMilliseconds() const;

 private:
  void AbortTransfer();
  void RequestComplete(const HttpResponse& response);
  void Success(const QByteArray& data);
  void NetworkError(int status, const QString& message);
  void ClientError(int code);

  QString service_;
  RequestParameters parameters_;
  std::optional<HttpForm> form_;
  const pruvel::Schema& reply_type_;
  Routes routes_;

  HttpTransferId transfer_ = 0;
  /// Counts aborts, so that the completion of an abandoned transfer can be told and ignored.
  int generation_ = 0;
  bool completing_ = false;
  bool hide_spinner_immediately_ = false;
  bool keeps_spinner_ = false;
  bool quiet_ = false;
  qint64 start_time_ = 0;
  qint64 end_time_ = 0;
};

}  // namespace tavlin
