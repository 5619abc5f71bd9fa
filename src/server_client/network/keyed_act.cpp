/*
 * Keeps what one act needs to be tried repeatedly, together with the times that pace those tries.
 * Try stamps the start, TryEnded the end and Unanswered the moment from which the act is awaited;
 * DueAt and Expired compute from these stamps, so every `now` must come from the same clock.
 */
#include "server_client/network/keyed_act.h"

#include <algorithm>

#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/request.h"

namespace tavlin {

KeyedAct::KeyedAct(QString service, RequestParameters parameters, std::optional<HttpForm> form,
                   const pruvel::Schema& reply_type, QString target)
    : service_(std::move(service)),
      parameters_(std::move(parameters)),
      form_(std::move(form)),
      reply_type_(reply_type),
      target_(std::move(target)) {}

QString KeyedAct::Key() const { return parameters_.Text(CC::REQUEST_KEY_PARAMETER_KEY); }

KeyedAct::Verdict KeyedAct::Judge(int status, Asker asker) {
  // Once a try may have reached the server, no later failure tells that it did not act.
  if (asker != Asker::kCaller) return Verdict::kUnknown;
  // These count as not made for a first try only: a connection time-out gives kNotMade to kCaller,
  // but kUnknown to kNobody.
  if (status == ErrorCodes::CONNECTION_TIMEOUT_CODE ||
      status == ErrorCodes::TOO_MANY_REQUESTS_STATUS_CODE) {
    return Verdict::kNotMade;
  }
  return ErrorCodes::IsUnanswered(status) ? Verdict::kUnknown : Verdict::kAnswered;
}

std::shared_ptr<Request> KeyedAct::Try(Asker asker, Request::Routes routes, SpinnerOptions spinner,
                                       double now) {
  in_flight_ = true;
  last_start_ = now;
  // Parameters and form are copied, not moved, so that the next try can send the same key again.
  auto request =
      std::make_shared<Request>(service_, parameters_, form_, reply_type_, std::move(routes));
  if (asker == Asker::kNobody) {
    request->MakeQuiet();
  } else if (spinner.show) {
    // While it is tried, the player must not ask for it again.
    request->KeepSpinner();
  }
  request->Send(spinner);
  return request;
}

void KeyedAct::Unanswered(double now) {
  fate_ = Fate::kAwaited;
  // Only the first unanswered try sets this; resetting it on later ones would keep postponing the
  // give-up.
  if (!awaited_since_) awaited_since_ = now;
}

double KeyedAct::DueAt(const Pace& pace) const {
  // With the default pace, a try from 100 to 130 makes the next due at max(133, 160) = 160; had it
  // ended at 170, at 173.
  return std::max(last_end_ + pace.first_pause, last_start_ + pace.between_tries);
}

bool KeyedAct::Expired(double now, const Pace& pace) const {
  return awaited_since_ && now - *awaited_since_ >= pace.keep_time;
}

}  // namespace tavlin
